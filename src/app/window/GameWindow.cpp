#include "app/window/GameWindow.h"

#include <SDL.h>

#include <string>

namespace app {

namespace {

void requestContext(GlDialect dialect) {
    if (dialect == GlDialect::Es30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// A Linux desktop without X or Wayland has nothing to show a window on; asking SDL would
// only add its drivers' complaints to the one line the player gets.
bool desktopWithoutDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    return !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
           !SDL_getenv("SDL_VIDEODRIVER");
#else
    return false;
#endif
}

std::string failure(const std::string& what) {
    std::string reason = what + ": " + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return reason;
}

}  // namespace

std::variant<std::unique_ptr<GameWindow>, std::string> GameWindow::open(
    const WindowOptions& options) {
    // Mouse clicks arrive as one finger, so the desktop plays the phone's touch path.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    // Laid out for landscape only: a phone turns the game between its two landscape sides.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (desktopWithoutDisplay()) return std::string("no display");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure("no display");
    // SDL falls back to drawing off screen when it finds no display; a player would see
    // nothing, so that counts as no display unless it was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "no display";
    }
    requestContext(options.dialect);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Robocar Patrol", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags);
    if (!window) return failure("no window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        return failure(options.dialect == GlDialect::Es30 ? "no GLES 3.0 context"
                                                          : "no GL 3.3 context");
    }
    const char* missing = nullptr;
    if (!gl::loadFunctions(missing)) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return std::string("the GL driver lacks ") + missing;
    }
    // Vsync where the driver offers it; the frame cap keeps the pace where it does not.
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<GameWindow>(new GameWindow(window, context, options.dialect));
}

GameWindow::GameWindow(SDL_Window* window, void* context, GlDialect dialect)
    : window_(window), context_(context), dialect_(dialect) {}

GameWindow::~GameWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Viewport GameWindow::viewport() const {
    Viewport size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void GameWindow::present() { SDL_GL_SwapWindow(window_); }

std::uint32_t GameWindow::id() const { return SDL_GetWindowID(window_); }

}  // namespace app
