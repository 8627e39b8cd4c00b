// Plays from the main menu into level 1 in a real window, driven only by SDL mouse and touch
// events pushed at the buttons' rectangles on screen, as a player's hand would: the chest
// dialog closed and the garage opened with the mouse, the level selection and level 1 with a
// finger, the intro skipped with the mouse, the objective confirmed and the fire button held
// with fingers. Then the store is locked by another connection: the window shows that saving
// failed until a save works again. Every step keeps a picture of what the window showed,
// OUTDIR/window.CONTEXT.N.STEP.png. Every wait is a bounded number of fixed 1/60 s frames.
// usage: robocar_window_probe OUTDIR gl|gles
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/render/ui/SaveFailureNotice.h"
#include "app/window/GameWindow.h"
#include "app/window/WindowFrontEnd.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"

namespace {

using platform::SceneObject;

struct StepFailed {
    std::string what;
};

class Probe {
public:
    Probe(app::GameWindow& window, app::WindowFrontEnd& frontEnd, platform::Engine& engine,
          std::filesystem::path outdir, std::string context)
        : window_(window),
          frontEnd_(frontEnd),
          engine_(engine),
          outdir_(std::move(outdir)),
          context_(std::move(context)) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) app::playFrame(engine_, &frontEnd_, 1.0 / 60.0);
    }

    // Plays frames until DONE holds; a step that never gets there fails, it does not hang.
    void until(const std::string& what, const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return;
            frames(1);
        }
        if (!done())
            throw StepFailed{what + " did not happen within " + std::to_string(maxFrames) +
                             " frames"};
    }

    // The object at PATH (names from the scene's root), active or not.
    SceneObject& object(const std::string& path) const {
        for (const auto& candidate : engine_.objects())
            if (pathOf(*candidate) == path) return *candidate;
        throw StepFailed{"no object " + path + " in the scene"};
    }

    bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }

    // The centre of the object's rectangle on screen, in the drawing's pixels.
    SDL_FPoint centre(const std::string& path) const {
        const app::Viewport viewport = window_.viewport();
        const platform::ScreenRect rect =
            platform::UILayout(viewport.width, viewport.height).rectOf(object(path));
        return {(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f};
    }

    void click(const std::string& path) {
        const SDL_FPoint at = windowPoint(centre(path));
        pushMouse(SDL_MOUSEBUTTONDOWN, at);
        pushMouse(SDL_MOUSEBUTTONUP, at);
        frames(1);
    }

    void finger(Uint32 type, SDL_FingerID id, const std::string& path) {
        const app::Viewport viewport = window_.viewport();
        const SDL_FPoint at = centre(path);
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = at.x / static_cast<float>(viewport.width);
        event.tfinger.y = at.y / static_cast<float>(viewport.height);
        event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
        SDL_PushEvent(&event);
    }

    void tap(const std::string& path) {
        finger(SDL_FINGERDOWN, 7, path);
        finger(SDL_FINGERUP, 7, path);
        frames(1);
    }

    // Draws one more frame and keeps its picture as step N.
    const platform::TextureImage& picture(const std::string& step) {
        const std::filesystem::path file =
            outdir_ /
            ("window." + context_ + "." + std::to_string(++pictures_) + "." + step + ".png");
        frontEnd_.keepNextFrame(file);
        frames(1);
        if (!frontEnd_.keptFrameWritten()) throw StepFailed{file.string() + " was not written"};
        std::cout << "picture " << file.string() << std::endl;
        return *frontEnd_.keptFrame();
    }

private:
    static std::string pathOf(const SceneObject& object) {
        std::string path = object.name();
        for (const SceneObject* up = object.parent(); up; up = up->parent())
            path = up->name() + "/" + path;
        return path;
    }

    // Mouse events come in window coordinates, which differ from pixels on dense screens.
    SDL_FPoint windowPoint(SDL_FPoint pixel) const {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window_.id()), &width, &height);
        const app::Viewport viewport = window_.viewport();
        return {pixel.x * static_cast<float>(width) / static_cast<float>(viewport.width),
                pixel.y * static_cast<float>(height) / static_cast<float>(viewport.height)};
    }

    void pushMouse(Uint32 type, SDL_FPoint at) const {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window_.id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
        SDL_PushEvent(&event);
    }

    app::GameWindow& window_;
    app::WindowFrontEnd& frontEnd_;
    platform::Engine& engine_;
    std::filesystem::path outdir_;
    std::string context_;
    int pictures_ = 0;
};

// The player's bullets alive now, by object: each shot is a new one.
void countBullets(const platform::Engine& engine, std::set<platform::ObjectId>& seen) {
    for (const auto& object : engine.objects())
        if (object->name().starts_with("PlayerBullet") && object->activeInHierarchy())
            seen.insert(object->id());
}

bool isRed(const std::uint8_t* pixel) { return pixel[0] > 120 && pixel[1] < 60 && pixel[2] < 60; }

void playToLevelOne(Probe& probe, platform::Engine& engine) {
    // A first start has the chest's reward ready: its dialog covers the menu until closed.
    probe.until(
        "the chest dialog", [&] { return probe.shown("Canvas/ChestDialog"); }, 30);
    probe.click("Canvas/ChestDialog/CloseButton");
    probe.until(
        "the main menu", [&] { return !probe.shown("Canvas/ChestDialog"); }, 5);
    probe.picture("menu");

    probe.click("Canvas/MainMenuPanel/PlayButton");
    probe.until(
        "the garage", [&] { return probe.shown("Canvas/SelectionPanel/GaragePanel"); }, 5);
    probe.frames(30);  // the showroom camera settles
    probe.picture("garage");

    probe.tap("Canvas/SelectionPanel/GaragePanel/SelectButton");
    probe.until(
        "the level selection",
        [&] { return probe.shown("Canvas/SelectionPanel/LevelSelectionPanel"); }, 5);
    probe.picture("level_selection");

    probe.tap("Canvas/SelectionPanel/LevelSelectionPanel/LevelGrid/Level1Button");
    probe.until(
        "level 1 loaded", [&] { return engine.sceneName() == "Gameplay"; }, 240);
    probe.until(
        "the intro", [&] { return probe.shown("Canvas/SkipButton"); }, 30);
    probe.click("Canvas/SkipButton");
    probe.until(
        "the objective dialog", [&] { return probe.shown("Canvas/ObjectiveDialog"); }, 30);
    probe.tap("Canvas/ObjectiveDialog/OkButton");
    probe.until(
        "the game buttons", [&] { return probe.shown("Canvas/CarControls/FireButton"); }, 300);
    probe.frames(190);  // the three-step countdown ends and play is on
    probe.picture("level1");
}

void holdFire(Probe& probe, platform::Engine& engine) {
    const std::string fire = "Canvas/CarControls/FireButton";
    auto* button = probe.object(fire).getComponent<platform::UIButton>();
    std::set<platform::ObjectId> shots;
    probe.finger(SDL_FINGERDOWN, 3, fire);
    for (int frame = 0; frame < 60; ++frame) {
        probe.frames(1);
        countBullets(engine, shots);
    }
    if (!button->pressed()) throw StepFailed{"the held fire button is not pressed"};
    probe.picture("firing");
    // One shot at the press, then one each time the repeat delay and cooldown pass.
    if (shots.size() < 4)
        throw StepFailed{"a second of held fire made " + std::to_string(shots.size()) + " shots"};
    std::cout << "shots while held " << shots.size() << std::endl;
    probe.finger(SDL_FINGERUP, 3, fire);
    probe.frames(1);
    if (button->pressed()) throw StepFailed{"the fire button stays pressed when let go"};
    std::set<platform::ObjectId> later;
    for (int frame = 0; frame < 30; ++frame) {
        probe.frames(1);
        countBullets(engine, later);
    }
    for (platform::ObjectId id : later)
        if (!shots.contains(id)) throw StepFailed{"the gun fires after it was let go"};
}

void failToSave(Probe& probe, platform::PreferenceStore& store, const std::filesystem::path& file,
                const app::GameWindow& window) {
    const app::Viewport viewport = window.viewport();
    const platform::ScreenRect notice =
        app::saveFailureNoticeRect(platform::UILayout(viewport.width, viewport.height));
    // Inside the strip, clear of its centred words.
    const int x = static_cast<int>(notice.left) + 6, y = static_cast<int>(notice.top) + 6;
    {
        platform::SqliteDatabase otherProgram(file);
        otherProgram.execute("BEGIN EXCLUSIVE");
        store.setInt("UserCash", 4321);
        probe.frames(1);
        if (!store.saveFailure()) throw StepFailed{"saving did not fail under the lock"};
        if (!isRed(probe.picture("save_failed").at(x, y)))
            throw StepFailed{"no notice on screen while saving fails"};
    }
    probe.frames(1);
    if (store.saveFailure()) throw StepFailed{"saving still fails once the lock is gone"};
    if (isRed(probe.picture("saved_again").at(x, y)))
        throw StepFailed{"the notice stays after a save that worked"};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: robocar_window_probe OUTDIR gl|gles\n";
        return 2;
    }
    const std::filesystem::path outdir = argv[1];
    const std::string context = argv[2];
    app::WindowOptions options;
    if (context == "gles") options.dialect = app::GlDialect::Es30;
    auto opened = app::GameWindow::open(options);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        std::cerr << "no window: " << *problem << '\n';
        return 2;
    }
    auto& window = *std::get<std::unique_ptr<app::GameWindow>>(opened);
    app::registerAllClasses();
    app::WindowFrontEnd frontEnd(window, {}, 0, std::nullopt);
    std::filesystem::create_directories(outdir);
    const std::filesystem::path storeFile = outdir / ("window." + context + ".sqlite");
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(storeFile.string() + suffix);
    auto store = platform::PreferenceStore::openFile(storeFile);
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    platform::Engine& engine = run.engine();
    engine.loadSceneNow("MainMenu");
    Probe probe(window, frontEnd, engine, outdir, context);
    try {
        playToLevelOne(probe, engine);
        holdFire(probe, engine);
        failToSave(probe, *store, storeFile, window);
    } catch (const StepFailed& failure) {
        std::cerr << "window test: " << failure.what << '\n';
        return 1;
    }
    std::cout << "window test passed" << std::endl;
    return 0;
}
