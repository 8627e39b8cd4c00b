#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "app/render/GlShader.h"
#include "app/render/UiPass.h"

struct SDL_Window;

namespace app {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    GlDialect dialect = GlDialect::Core33;
};

// The game's SDL window with its GL context current and the GL functions loaded.
class GameWindow {
public:
    // The window, or a one-line reason it cannot be opened (no display, no GL).
    static std::variant<std::unique_ptr<GameWindow>, std::string> open(
        const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    GlDialect dialect() const { return dialect_; }
    // The size in pixels the passes draw into; follows resizes.
    Viewport viewport() const;
    void present();
    // SDL's number for the window, which its mouse events carry.
    std::uint32_t id() const;

private:
    GameWindow(SDL_Window* window, void* context, GlDialect dialect);
    SDL_Window* window_;
    void* context_;
    GlDialect dialect_;
};

}  // namespace app
