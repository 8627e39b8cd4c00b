// Plays level 1 in a window on a store file until the pause button is up, makes a write that
// the frame's end has not saved yet, pushes the window's focus-lost event and, right after the
// window has handled it, dies by SIGKILL. The test then finds the write in the store file.
// usage: robocar_focus_probe STORE_FILE
#include <SDL.h>

#include <csignal>
#include <iostream>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/window/GameWindow.h"
#include "app/window/WindowFrontEnd.h"
#include "game/PreferenceKeys.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"

namespace {

bool clickButtonCalling(platform::Engine& engine, const char* className, const char* operation) {
    for (auto* button : engine.findComponents<platform::UIButton>())
        if (button->calls(className, operation)) return button->click();
    return false;
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: robocar_focus_probe STORE_FILE\n";
        return 2;
    }
    auto opened = app::GameWindow::open({});
    if (auto* problem = std::get_if<std::string>(&opened)) {
        std::cerr << "no window: " << *problem << '\n';
        return 2;
    }
    auto& window = *std::get<std::unique_ptr<app::GameWindow>>(opened);
    app::registerAllClasses();
    app::WindowFrontEnd frontEnd(window, {}, 0, std::nullopt);
    auto store = platform::PreferenceStore::openFile(argv[1]);
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    platform::Engine& engine = run.engine();
    engine.loadSceneNow("Gameplay");
    app::playFrame(engine, &frontEnd, 1.0 / 60.0);
    if (!clickButtonCalling(engine, "skipButtonScript", "SkipButton") ||
        !clickButtonCalling(engine, "GameplayScript", "okBtnClicked")) {
        std::cerr << "the level did not start\n";
        return 1;
    }
    for (int frame = 0; frame < 200; ++frame) app::playFrame(engine, &frontEnd, 1.0 / 60.0);
    store->setInt(game::keys::UserCash, 4321);  // saved at this frame's end, were it to end
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frontEnd.beforeFrame(engine);
    std::cout << "timescale " << engine.timeScale() << " pending " << store->pendingCount()
              << std::endl;
    std::raise(SIGKILL);
}
