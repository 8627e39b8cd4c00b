// The window resized in play, as a player drags its edge or a phone turns: the next frames are
// drawn at the new size and fingers land on the buttons where the new layout puts them. A
// level's intro at 1280 x 720, widened to 21:9 (the mouse where Skip was finds nothing, on its
// new place it skips), then made 4:3 (a finger on OK's new place starts play). A picture of
// each size is kept as OUTDIR/resize.CONTEXT.WxH.png. Every wait is a bounded number of frames.
// usage: robocar_resize_probe OUTDIR gl|gles
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/window/GameWindow.h"
#include "app/window/WindowFrontEnd.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UILayout.h"

namespace {

struct StepFailed {
    std::string what;
};

class Probe {
public:
    Probe(app::GameWindow& window, app::WindowFrontEnd& frontEnd, platform::Engine& engine)
        : window_(window), frontEnd_(frontEnd), engine_(engine) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) app::playFrame(engine_, &frontEnd_, 1.0 / 60.0);
    }

    void until(const std::string& what, const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) frames(1);
        if (!done()) throw StepFailed{what + " did not happen within " + std::to_string(maxFrames) +
                                      " frames"};
    }

    platform::SceneObject& object(const std::string& name) const {
        for (const auto& candidate : engine_.objects())
            if (candidate->name() == name) return *candidate;
        throw StepFailed{"no object " + name};
    }
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }

    // Asks the window for a new size and plays until the drawing has it.
    void resize(int width, int height) {
        SDL_SetWindowSize(sdlWindow(), width, height);
        until(
            "the window at " + sizeName(width, height),
            [&] {
                const app::Viewport v = window_.viewport();
                return v.width == width && v.height == height;
            },
            120);
        frames(1);
    }

    // The centre of the object's rectangle in the layout of the drawing's size now.
    SDL_FPoint centre(const std::string& name) const {
        const app::Viewport v = window_.viewport();
        const platform::ScreenRect r = platform::UILayout(v.width, v.height).rectOf(object(name));
        return {(r.left + r.right) / 2.0f, (r.top + r.bottom) / 2.0f};
    }

    void click(SDL_FPoint pixel) {
        int width = 0, height = 0;
        SDL_GetWindowSize(sdlWindow(), &width, &height);
        const app::Viewport v = window_.viewport();
        SDL_Event event{};
        event.button.windowID = window_.id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(pixel.x * static_cast<float>(width) / v.width);
        event.button.y = static_cast<Sint32>(pixel.y * static_cast<float>(height) / v.height);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            event.type = type;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
        }
        frames(1);
    }

    void tap(SDL_FPoint pixel) {
        const app::Viewport v = window_.viewport();
        SDL_Event event{};
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 7;
        event.tfinger.x = pixel.x / static_cast<float>(v.width);
        event.tfinger.y = pixel.y / static_cast<float>(v.height);
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            event.type = type;
            event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
            SDL_PushEvent(&event);
        }
        frames(1);
    }

    // Keeps the next frame's picture; it must have the window's new size.
    void picture(const std::filesystem::path& outdir, const std::string& context) {
        const app::Viewport v = window_.viewport();
        const auto file = outdir / ("resize." + context + "." + sizeName(v.width, v.height) + ".png");
        frontEnd_.keepNextFrame(file);
        frames(1);
        if (!frontEnd_.keptFrameWritten()) throw StepFailed{file.string() + " was not written"};
        const auto& kept = *frontEnd_.keptFrame();
        if (kept.width != v.width || kept.height != v.height)
            throw StepFailed{"the picture is " + sizeName(kept.width, kept.height)};
        std::cout << "picture " << file.string() << std::endl;
    }

private:
    static std::string sizeName(int width, int height) {
        return std::to_string(width) + "x" + std::to_string(height);
    }
    SDL_Window* sdlWindow() const { return SDL_GetWindowFromID(window_.id()); }

    app::GameWindow& window_;
    app::WindowFrontEnd& frontEnd_;
    platform::Engine& engine_;
};

void resizeInTheIntro(Probe& probe, const std::filesystem::path& outdir,
                      const std::string& context) {
    probe.until(
        "the intro", [&] { return probe.shown("SkipButton"); }, 60);
    const SDL_FPoint skipBefore = probe.centre("SkipButton");
    probe.picture(outdir, context);

    probe.resize(1680, 720);
    probe.picture(outdir, context);
    probe.click(skipBefore);
    probe.frames(2);
    if (probe.shown("ObjectiveDialog")) throw StepFailed{"Skip took a click where it was before"};
    probe.click(probe.centre("SkipButton"));
    probe.until(
        "the objective dialog after Skip", [&] { return probe.shown("ObjectiveDialog"); }, 30);

    probe.resize(1024, 768);
    probe.picture(outdir, context);
    probe.tap(probe.centre("OkButton"));
    probe.until(
        "play after OK", [&] { return !probe.shown("ObjectiveDialog"); }, 30);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: robocar_resize_probe OUTDIR gl|gles\n";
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
    auto store = platform::PreferenceStore::inMemory();
    store->setInt("CurrentLevel", 1);
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    run.engine().loadSceneNow("Gameplay");
    Probe probe(window, frontEnd, run.engine());
    try {
        resizeInTheIntro(probe, outdir, context);
    } catch (const StepFailed& failure) {
        std::cerr << "resize test: " << failure.what << '\n';
        return 1;
    }
    std::cout << "resize test passed" << std::endl;
    return 0;
}
