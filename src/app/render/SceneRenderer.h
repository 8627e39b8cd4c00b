#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/render/EdgeSmoothing.h"
#include "app/render/GlMesh.h"
#include "app/render/GlShader.h"
#include "app/render/GlTexture.h"
#include "app/render/SkyGrid.h"
#include "app/render/UiPass.h"
#include "app/render/ui/ScreenTint.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawnPoses.h"
#include "platform/render/ShadowFit.h"

namespace platform {
class Engine;
}

namespace app {

// The quality switch: slow devices draw without the shadow map, light and fog the world once
// a vertex instead of once a pixel, and leave edges jagged.
struct RenderSettings {
    bool shadows = true;
    EdgeSmoothing::Method edges = EdgeSmoothing::Method::Multisampling;
};
inline constexpr RenderSettings lowQuality{false, EdgeSmoothing::Method::Off};

// Where the fog starts, and where it hides everything.
struct Fog {
    float start = 0.0f;
    float end = 0.0f;
};

// The sun's views for the shadow map: near the eye, then the whole reach.
struct SunShadows {
    std::array<platform::ShadowFit, 2> cascades;
};

// What the last 3D pass drew.
struct RenderStats {
    int drawCalls = 0;
    int objectsDrawn = 0;
};

// The 3D pass: the sky, every active mesh renderer seen from the main camera, lit by the sun
// with its shadow map and fogged toward the far clip, then the particles.
class SceneRenderer {
public:
    SceneRenderer(GlDialect dialect, const RenderSettings& settings);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // With POSES, bodies are drawn between their last two physics steps; the view is drawn
    // as the UI's whole-screen layers (COVERING) leave it. The UI draws after it, into what it
    // leaves bound, and finishFrame() then puts the frame in the window.
    void draw(const platform::Engine& engine, const Viewport& viewport,
              const platform::DrawnPoses* poses = nullptr, const ScreenTint& covering = {});
    void finishFrame() { edges_.endFrame(); }
    EdgeSmoothing::Method edgeSmoothing() const { return edges_.method(); }
    const RenderStats& stats() const { return stats_; }
    // Where the last frame was seen from; none when the scene had no main camera.
    const platform::CameraView* camera() const { return camera_ ? &*camera_ : nullptr; }

private:
    const GlMesh& meshFor(const platform::MeshData& mesh);
    const GlTexture& textureFor(const std::string& name);
    void drawShadows(const platform::DrawList& list, const SunShadows& sun);
    void drawSky(const platform::DrawList& list, const platform::Lighting& lighting,
                 const Viewport& viewport);
    // What every world program takes for the frame.
    struct WorldFrame {
        const platform::DrawList& list;
        const platform::Lighting& lighting;
        const Fog& fog;
        const SunShadows& sun;
        std::vector<platform::LampLight> lamps;  // the lamps that light it
    };
    // The world programs differ in what they are compiled with.
    enum WorldFeature : unsigned { shadowed = 1, byLamps = 2, textured = 4, litPerVertex = 8 };
    const GlProgram& worldProgram(unsigned features);
    void setFrameUniforms(const GlProgram& lit, const WorldFrame& frame);
    void drawWorld(const WorldFrame& frame);
    void setLamps(const GlProgram& lit, const std::vector<platform::LampLight>& lamps);
    void drawSparks(const platform::DrawList& list);
    void drawBillboards(const std::vector<const platform::Billboard*>& billboards);

    RenderSettings settings_;
    RenderStats stats_;
    ScreenTint covering_;  // the frame's
    std::optional<platform::CameraView> camera_;
    GlDialect dialect_;
    std::map<unsigned, std::unique_ptr<GlProgram>> worldPrograms_;
    GlProgram shadow_;
    GlProgram sky_;
    GlProgram sparks_;
    SkyGrid skyGrid_;
    std::map<const platform::MeshData*, std::unique_ptr<GlMesh>> meshes_;
    std::map<std::string, std::unique_ptr<GlTexture>> textures_;
    std::unique_ptr<GlTexture> white_;
    // The instances of each mesh that cast into one map.
    std::map<const platform::MeshData*, std::vector<glm::mat4>> castersByMesh_;
    std::vector<glm::mat4> instances_;  // a batch's instances that one world program draws
    GLuint shadowMap_ = 0;
    GLuint shadowFramebuffer_ = 0;
    GLuint sparkArray_ = 0;
    GLuint sparkCorners_ = 0;
    GLuint sparkInstances_ = 0;
    EdgeSmoothing edges_;
};

}  // namespace app
