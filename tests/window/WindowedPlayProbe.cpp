// Plays from the main menu into level 1 in a real window, driven only by SDL mouse and touch
// events pushed at the buttons' rectangles on screen, as a player's hand would: the chest
// dialog closed and the garage opened with the mouse, the level selection and level 1 with a
// finger, the intro skipped with the mouse, the objective confirmed and the fire button held
// with fingers; Back pauses and resumes it from the keyboard, the phone's back key and a pad.
// Then the store is locked by another connection: the window shows that saving
// failed until a save works again. Every step keeps a picture of what the window showed,
// OUTDIR/window.CONTEXT.N.STEP.png. Every wait is a bounded number of fixed 1/60 s frames.
// usage: robocar_window_probe OUTDIR gl|gles
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "WindowDriver.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/render/ui/SaveFailureNotice.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"

namespace {

using window_probe::StepFailed;
using window_probe::WindowDriver;

// The window driven step by step, each step's picture kept as OUTDIR/window.CONTEXT.N.STEP.png.
class Probe : public WindowDriver {
public:
    Probe(const window_probe::ProbeWindow& window, platform::Engine& engine)
        : WindowDriver(window.window, window.frontEnd, engine),
          outdir_(window.outdir),
          context_(window.context) {}

    const platform::TextureImage& picture(const std::string& step) {
        return keepPicture(outdir_ / ("window." + context_ + "." + std::to_string(++pictures_) +
                                      "." + step + ".png"));
    }

private:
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

void pushKey(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

void pushPadButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    SDL_PushEvent(&e);
}

// Back as each device sends it, in turn: Escape pauses the level, the phone's back key
// resumes it, a pad's B pauses it again and its Start resumes it.
void pressBack(Probe& probe) {
    const struct {
        const char* what;
        std::function<void(bool)> send;
    } ways[] = {
        {"Escape", [](bool down) { pushKey(SDLK_ESCAPE, down); }},
        {"the back key", [](bool down) { pushKey(SDLK_AC_BACK, down); }},
        {"the pad's B", [](bool down) { pushPadButton(SDL_CONTROLLER_BUTTON_B, down); }},
        {"the pad's Start", [](bool down) { pushPadButton(SDL_CONTROLLER_BUTTON_START, down); }}};
    bool paused = false;
    for (const auto& way : ways) {
        way.send(true);
        probe.frames(1);
        way.send(false);
        probe.frames(1);
        paused = !paused;
        if (probe.shown("Canvas/PauseDialog") != paused)
            throw StepFailed{std::string(way.what) +
                             (paused ? " did not pause" : " did not resume")};
        probe.picture(paused ? "paused" : "resumed");
    }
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
    return window_probe::runProbe(
        argc, argv, "robocar_window_probe", "window test", [](window_probe::ProbeWindow& window) {
            const std::filesystem::path storeFile =
                window.outdir / ("window." + window.context + ".sqlite");
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(storeFile.string() + suffix);
            auto store = platform::PreferenceStore::openFile(storeFile);
            app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
            platform::Engine& engine = run.engine();
            engine.loadSceneNow("MainMenu");
            Probe probe(window, engine);
            playToLevelOne(probe, engine);
            holdFire(probe, engine);
            pressBack(probe);
            failToSave(probe, *store, storeFile, window.window);
        });
}
