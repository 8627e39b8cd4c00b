#include "app/window/WindowFrontEnd.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "app/LeavingPause.h"
#include "app/render/Screenshot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace app {

WindowFrontEnd::WindowFrontEnd(GameWindow& window, const RenderSettings& render,
                               int framesPerSecond, std::optional<ScreenshotRequest> screenshot)
    : window_(window),
      renderer_(std::make_unique<SceneRenderer>(window.dialect(), render)),
      ui_(std::make_unique<UiPass>(window.dialect())),
      pacer_(screenshot ? 0 : framesPerSecond),
      screenshot_(std::move(screenshot)) {
    // Screenshot runs stay silent: their frames do not pass in real time.
    if (!screenshot_) mixer_.open();
}

bool WindowFrontEnd::losesThePlayer(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hadFocus_ = true;
    // On a virtual display without a window manager focus may never come; a window that never
    // had it does not lose it, so such runs never pause by chance.
    return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(hadFocus_, false);
}

void WindowFrontEnd::beforeFrame(platform::Engine& engine) {
    // Each run of the app (a script may restart it) keeps its bodies' steps for drawing; a
    // replay watched brings its own, so the game's stay with the game.
    if (!engine.service<platform::DrawnPoses>()) {
        poses_ = std::make_unique<platform::DrawnPoses>(engine);
        engine.addService(*poses_);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            if (auto* store = engine.service<platform::PreferenceStore>()) store->save();
            closed_ = true;
            continue;
        }
        if (losesThePlayer(event)) pauseForLeaving(engine);
        input_.feed(event, engine, window_.viewport());
    }
}

void WindowFrontEnd::afterFrame(platform::Engine& engine) {
    ++framesShown_;
    // A screenshot run draws only the frame it keeps: what it shows depends on the game's
    // state alone, and the frames before it would only cost time.
    const bool screenshotDue =
        screenshot_ && framesShown_ >= std::llround(screenshot_->afterSeconds * 60.0);
    if (!screenshot_ || screenshotDue) {
        const Viewport viewport = window_.viewport();
        const ScreenTint covering = ui_->prepare(engine, viewport);
        renderer_->draw(engine, viewport, engine.service<platform::DrawnPoses>(), covering);
        ui_->draw(engine, viewport, renderer_->camera());
        renderer_->finishFrame();
        if (screenshotDue) takeScreenshot();
        if (keepFile_) {
            kept_ = readFrame(viewport);
            keptWritten_ = writePng(*kept_, *keepFile_);
            keepFile_.reset();
        }
        window_.present();
    }
    sound_.play(engine);
    pacer_.waitForNextFrame();
    if (engine.quitRequested()) closed_ = true;
}

void WindowFrontEnd::takeScreenshot() {
    screenshotWritten_ = writePng(readFrame(window_.viewport()), screenshot_->file);
    if (!screenshotWritten_)
        platform::logLine("the screenshot " + screenshot_->file.string() + " was not written");
    closed_ = true;
}

}  // namespace app
