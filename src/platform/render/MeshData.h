#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    // How much of the sky's light reaches the corner: 1 in the open, less in a crease or
    // where the mesh meets the ground.
    float occlusion = 1.0f;
};

// A triangle mesh of one unit in each axis, centred on its origin (a plane lies at y = 0,
// facing up). Flat shading comes from the faces, so vertices carry no normals.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The texture repeats along the longer side as often as that is longer than the other.
    bool tilesAlongLength = false;
    // A flat mesh (ground, roads) lies under what stands on it and would only shade itself.
    bool flat = false;
};

// The procedural set the scenes name: "cube", "cylinder" (axis y), "wheel" (axis x, with a
// hub), "plane", "sphere", "wedge" (a ramp rising toward +z), "shell" (a cube's four sides),
// "cone" (axis y, tip up) and "rock" (a lumpy boulder). None for an unknown name.
const MeshData* proceduralMesh(const std::string& name);

}  // namespace platform
