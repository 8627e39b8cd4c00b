/*
 * Plays a game by pushing SDL input events and running fixed 1/60 s frames. A scene path is looked
 * up in the engine, its layout rectangle gives a pixel, and that pixel becomes a mouse or finger
 * event queued ahead of the next frame. A step that cannot be met throws StepFailed, which
 * runProbe turns into exit code 1 after setting up the window and front end that the steps share.
 */
#include "WindowDriver.h"

#include <iostream>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "platform/ui/UILayout.h"

namespace window_probe {

namespace {

// Climbs from the object to its root, prepending each parent: OkButton, ObjectiveDialog/OkButton,
// Canvas/ObjectiveDialog/OkButton.
std::string pathOf(const platform::SceneObject& object) {
    std::string path = object.name();
    for (const platform::SceneObject* up = object.parent(); up; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

}  // namespace

void WindowDriver::frames(int count) {
    for (int i = 0; i < count; ++i) app::playFrame(engine_, &frontEnd_, 1.0 / 60.0);
}

void WindowDriver::until(const std::string& what, const std::function<bool()>& done,
                         int maxFrames) {
    // The condition is tested before each frame, so one that already holds plays none; the test
    // after the loop still counts the last frame's effect.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return;
        frames(1);
    }
    if (!done())
        throw StepFailed{what + " did not happen within " + std::to_string(maxFrames) + " frames"};
}

platform::SceneObject& WindowDriver::object(const std::string& path) const {
    // With several objects on the same path, the first in the engine's order wins.
    for (const auto& candidate : engine_.objects())
        if (pathOf(*candidate) == path) return *candidate;
    throw StepFailed{"no object " + path + " in the scene"};
}

SDL_FPoint WindowDriver::centre(const std::string& path) const {
    // The viewport is read afresh on each call, so a centre kept from before a resize can miss the
    // object afterwards.
    const app::Viewport viewport = window_.viewport();
    const platform::ScreenRect rect =
        platform::UILayout(viewport.width, viewport.height).rectOf(object(path));
    return {(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f};
}

void WindowDriver::click(SDL_FPoint pixel) {
    // Mouse events come in window coordinates, which differ from pixels on dense screens.
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window_.id()), &width, &height);
    const app::Viewport viewport = window_.viewport();
    SDL_Event event{};
    event.button.windowID = window_.id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    // In a window 840 wide drawn 1680 pixels wide, pixel 801 gives 400.5, which the cast cuts to
    // 400.
    event.button.x = static_cast<Sint32>(pixel.x * static_cast<float>(width) /
                                         static_cast<float>(viewport.width));
    event.button.y = static_cast<Sint32>(pixel.y * static_cast<float>(height) /
                                         static_cast<float>(viewport.height));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        event.type = type;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // SDL copies the event into its queue, so the same struct can serve for press and release.
        SDL_PushEvent(&event);
    }
    frames(1);
}

void WindowDriver::finger(Uint32 type, SDL_FingerID id, SDL_FPoint pixel) {
    const app::Viewport viewport = window_.viewport();
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    // SDL gives touch positions as fractions of the window, so no window size is needed: pixel 420
    // of 1680 is 0.25.
    event.tfinger.x = pixel.x / static_cast<float>(viewport.width);
    event.tfinger.y = pixel.y / static_cast<float>(viewport.height);
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    SDL_PushEvent(&event);
}

void WindowDriver::tap(SDL_FPoint pixel) {
    // Both events carry the same finger id, which makes the lift end this press.
    finger(SDL_FINGERDOWN, 7, pixel);
    finger(SDL_FINGERUP, 7, pixel);
    frames(1);
}

const platform::TextureImage& WindowDriver::keepPicture(const std::filesystem::path& file) {
    // The request must come before the frame it is to catch.
    frontEnd_.keepNextFrame(file);
    frames(1);
    if (!frontEnd_.keptFrameWritten()) throw StepFailed{file.string() + " was not written"};
    std::cout << "picture " << file.string() << std::endl;
    return *frontEnd_.keptFrame();
}

int runProbe(int argc, char** argv, const std::string& program, const std::string& test,
             const std::function<void(ProbeWindow&)>& play) {
    if (argc != 3) {
        std::cerr << "usage: " << program << " OUTDIR gl|gles\n";
        return 2;
    }
    const std::string context = argv[2];
    app::WindowOptions options;
    if (context == "gles") options.dialect = app::GlDialect::Es30;
    auto opened = app::GameWindow::open(options);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        std::cerr << "no window: " << *problem << '\n';
        return 2;
    }
    // The variant keeps owning the window; frontEnd and probe only refer to it and, declared
    // later, are destroyed first.
    auto& window = *std::get<std::unique_ptr<app::GameWindow>>(opened);
    app::registerAllClasses();
    app::WindowFrontEnd frontEnd(window, {}, 0, std::nullopt);
    ProbeWindow probe{argv[1], context, window, frontEnd};
    std::filesystem::create_directories(probe.outdir);
    try {
        play(probe);
    } catch (const StepFailed& failure) {
        std::cerr << test << ": " << failure.what << '\n';
        return 1;
    }
    std::cout << test << " passed" << std::endl;
    return 0;
}

}  // namespace window_probe
