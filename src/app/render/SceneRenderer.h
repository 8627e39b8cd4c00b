#pragma once
#include <memory>

#include "app/render/GlShader.h"
#include "app/render/UiPass.h"

namespace platform {
class Engine;
}

namespace app {

// The quality switch: slow devices draw without the shadow map.
struct RenderSettings {
    bool shadows = true;
};

// What the last 3D pass drew.
struct RenderStats {
    int drawCalls = 0;
    int objectsDrawn = 0;
};

// The 3D pass: every active mesh renderer seen from the main camera, lit by the sun.
class SceneRenderer {
public:
    SceneRenderer(GlDialect dialect, const RenderSettings& settings);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void draw(const platform::Engine& engine, const Viewport& viewport);
    const RenderStats& stats() const { return stats_; }

private:
    GlDialect dialect_;
    RenderSettings settings_;
    RenderStats stats_;
};

}  // namespace app
