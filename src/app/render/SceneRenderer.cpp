#include "app/render/SceneRenderer.h"

#include "app/render/GlFunctions.h"

namespace app {

SceneRenderer::SceneRenderer(GlDialect dialect, const RenderSettings& settings)
    : dialect_(dialect), settings_(settings) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(const platform::Engine& /*engine*/, const Viewport& viewport) {
    gl::glViewport(0, 0, viewport.width, viewport.height);
    gl::glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
    gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_ = {};
}

}  // namespace app
