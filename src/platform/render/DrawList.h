#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace platform {

class DrawnPoses;
class Engine;
class Material;

// Where the frame is seen from: the main camera's pose and lens.
struct CameraView {
    Vec3 eye{0.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    float farClip = 1000.0f;
};

// Every object of one mesh and one material: one instanced draw.
struct DrawBatch {
    std::string meshName;
    const MeshData* mesh = nullptr;
    const Material* material = nullptr;
    std::vector<glm::mat4> models;
};

// A particle of a running effect, drawn as a sprite facing the camera.
struct Billboard {
    Vec3 position{0.0f};
    float size = 1.0f;
    Vec3 colour{1.0f};
    float alpha = 1.0f;
    bool glows = true;   // adds light (fire, sparks); otherwise covers what is behind (smoke)
    bool solid = false;  // a hard-edged chunk rather than a soft puff
};

// A lamp lighting the frame: its place, its light's colour and how far that reaches.
struct LampLight {
    Vec3 position{0.0f};
    Vec3 colour{1.0f};
    float range = 1.0f;
};

// What the 3D pass draws this frame, as data: found from the scene without any GL, so the
// rules of what is seen can be tested headless.
struct DrawList {
    bool hasCamera = false;
    CameraView camera;
    std::vector<DrawBatch> batches;  // in order of first appearance in the scene
    // Out of view, but near enough that their shadows may fall into it: drawn into the shadow
    // map only (a building just behind the camera still shades the street ahead).
    std::vector<DrawBatch> offViewCasters;
    std::vector<Billboard> billboards;
    std::vector<LampLight> lamps;  // every active lamp, in scene order
    int objectCount = 0;
    // Drawn objects by name, in scene order (tests and the benchmark read it).
    std::vector<const class SceneObject*> drawnObjects;
};

// Every active mesh renderer with a known mesh and a material, seen from the main camera
// through a window of ASPECT (width / height); an object further than its layer's cull
// distance, or the far clip, or FARTHEST when above 0 (the fog's end, past which nothing
// shows), or outside the view is left out. With POSES, bodies are drawn between their last two
// physics steps, and the camera with the player's body it follows. With TOWARDSUN, a mesh out
// of view whose shadow, cast away from the sun down to the ground, passes through the view is
// kept among the off-view casters.
DrawList collectDrawList(const Engine& engine, float aspect, const DrawnPoses* poses = nullptr,
                         float farthest = 0.0f, std::optional<Vec3> towardSun = std::nullopt);

}  // namespace platform
