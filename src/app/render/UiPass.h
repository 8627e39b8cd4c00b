#pragma once
#include <memory>

#include "app/render/GlShader.h"
#include "app/render/TexturedQuads.h"

namespace platform {
class Engine;
}

namespace app {

// The window's size in pixels, as the passes draw into it.
struct Viewport {
    int width = 0;
    int height = 0;
};

// Everything drawn over the 3D view: the scene's UI, overlays and adverts. The frame draws
// it once, after the 3D pass, with depth testing off.
class UiPass {
public:
    explicit UiPass(GlDialect dialect);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void draw(const platform::Engine& engine, const Viewport& viewport);

private:
    TexturedQuads quads_;
};

}  // namespace app
