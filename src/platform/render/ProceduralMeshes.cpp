/*
 * Builds a fixed set of meshes on the first lookup and afterwards only hands out pointers into it.
 * Each shape feeds corners, counter-clockwise seen from outside, to a MeshBuilder and takes the
 * finished mesh from it; the wheel instead reworks a finished cylinder and appends its hubs. Faces
 * share no vertices, so each carries its own texture coordinates.
 */
#include <cmath>
#include <map>

#include "platform/render/MeshData.h"

namespace platform {

namespace {

constexpr float pi = 3.14159265358979f;

class MeshBuilder {
public:
    // A flat quad, corners counter-clockwise seen from its front.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        // Indices count from the vertices already present: a cube's second quad starts at 4 and
        // adds 4, 5, 6 and 4, 6, 7. Corner a gets the picture's bottom left and c its top right,
        // since v runs downward from the top.
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        mesh_.vertices.push_back({a, {0, 1}});
        mesh_.vertices.push_back({b, {1, 1}});
        mesh_.vertices.push_back({c, {1, 0}});
        mesh_.vertices.push_back({d, {0, 0}});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_.indices.push_back(first + i);
    }
    void triangle(MeshVertex a, MeshVertex b, MeshVertex c) {
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {a, b, c});
        for (std::uint32_t i : {0u, 1u, 2u}) mesh_.indices.push_back(first + i);
    }
    // Moves the mesh out, so a builder is finished once this has been called.
    MeshData take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

MeshData cube() {
    MeshBuilder m;
    const float h = 0.5f;
    m.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // front (+z)
    m.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // back
    m.quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});      // right
    m.quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // left
    m.quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});      // top
    m.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
    return m.take();
}

// A ramp: full height at +z, nothing at -z.
MeshData wedge() {
    MeshBuilder m;
    const float h = 0.5f;
    // The corners start at the low edge, so the bottom of the picture lies at -z and its top at
    // the high end.
    m.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, h}, {h, h, h});    // slope
    m.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // high end
    m.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
    m.triangle({{h, -h, -h}, {0, 1}}, {{h, h, h}, {1, 0}}, {{h, -h, h}, {1, 1}});
    m.triangle({{-h, -h, -h}, {1, 1}}, {{-h, -h, h}, {0, 1}}, {{-h, h, h}, {0, 0}});
    return m.take();
}

MeshData plane() {
    MeshBuilder m;
    const float h = 0.5f;
    // A single quad wound to face up; it has no underside.
    m.quad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h});
    MeshData mesh = m.take();
    mesh.tilesAlongLength = true;
    mesh.flat = true;
    return mesh;
}

// A cylinder along y; SIDES faces around, capped both ends.
MeshData cylinder(int sides) {
    MeshBuilder m;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * pi * i / sides;
        const float a1 = 2 * pi * (i + 1) / sides;
        // Angles run toward -z, which is counter-clockwise seen from above. With the sign of z
        // flipped, the sides and both caps would face inward.
        const Vec3 p0{0.5f * std::cos(a0), 0, -0.5f * std::sin(a0)};
        const Vec3 p1{0.5f * std::cos(a1), 0, -0.5f * std::sin(a1)};
        const Vec3 up{0, 0.5f, 0};
        m.quad(p0 - up, p1 - up, p1 + up, p0 + up);
        const float u0 = static_cast<float>(i) / sides;
        const float u1 = static_cast<float>(i + 1) / sides;
        // Each cap slice samples a triangle from the picture's centre to its own piece of the top
        // edge, or of the bottom edge for the lower cap. With 16 sides, slice 4 spans u from 0.25
        // to 0.3125. The lower cap lists its rim corners in reverse so that it faces down.
        m.triangle({up, {0.5f, 0.5f}}, {p0 + up, {u0, 0}}, {p1 + up, {u1, 0}});
        m.triangle({-up, {0.5f, 0.5f}}, {p1 - up, {u1, 1}}, {p0 - up, {u0, 1}});
    }
    return m.take();
}

// A tyre along x: the cylinder turned on its side, with a raised hub on each face so a
// turning wheel reads as turning.
MeshData wheel() {
    MeshData tyre = cylinder(12);
    for (auto& v : tyre.vertices) v.position = {v.position.y, v.position.x, v.position.z};
    // Swapping two axes mirrors the mesh: turn the triangles back to face outward.
    for (std::size_t i = 0; i < tyre.indices.size(); i += 3)
        std::swap(tyre.indices[i + 1], tyre.indices[i + 2]);
    MeshBuilder hubs;
    for (float side : {1.0f, -1.0f}) {
        // The tyre's faces lie at x = 0.5 and -0.5, so the hub floats 0.06 outside them and is not
        // hidden by them. Two crossed bars form it, each 0.44 long and 0.12 wide.
        const float x = side * 0.56f;
        const float r = 0.22f;
        const float w = 0.06f;
        // The far side needs the opposite corner order to face away from the tyre.
        if (side < 0) {
            hubs.quad({x, -r, -w}, {x, -r, w}, {x, r, w}, {x, r, -w});
            hubs.quad({x, -w, r}, {x, w, r}, {x, w, -r}, {x, -w, -r});
        } else {
            hubs.quad({x, -r, w}, {x, -r, -w}, {x, r, -w}, {x, r, w});
            hubs.quad({x, w, r}, {x, -w, r}, {x, -w, -r}, {x, w, -r});
        }
    }
    MeshData spokes = hubs.take();
    // Must be taken before the insert below: the 12-sided tyre has 12 * 10 = 120 vertices, so hub
    // index 0 becomes 120.
    const auto offset = static_cast<std::uint32_t>(tyre.vertices.size());
    tyre.vertices.insert(tyre.vertices.end(), spokes.vertices.begin(), spokes.vertices.end());
    for (auto index : spokes.indices) tyre.indices.push_back(offset + index);
    return tyre;
}

// A UV sphere with few bands: low-poly, like everything else.
MeshData sphere(int bands, int segments) {
    MeshBuilder m;
    auto point = [&](int band, int segment) {
        // Band 0 is the top pole and the last band the bottom one. With 6 bands each step is 30
        // degrees, so band 1 lies at y = 0.5 * cos(30°), about 0.433.
        const float theta = pi * band / bands;
        const float phi = 2 * pi * segment / segments;
        return Vec3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                    -0.5f * std::sin(theta) * std::sin(phi)};
    };
    for (int b = 0; b < bands; ++b)
        for (int s = 0; s < segments; ++s)
            m.quad(point(b + 1, s), point(b + 1, s + 1), point(b, s + 1), point(b, s));
    return m.take();
}

std::map<std::string, MeshData> buildAll() {
    std::map<std::string, MeshData> meshes;
    meshes["cube"] = cube();
    meshes["wedge"] = wedge();
    meshes["plane"] = plane();
    meshes["cylinder"] = cylinder(16);
    meshes["wheel"] = wheel();
    meshes["sphere"] = sphere(6, 10);
    return meshes;
}

}  // namespace

const MeshData* proceduralMesh(const std::string& name) {
    // Built once and never changed, so the returned pointers stay valid until the program's static
    // objects are destroyed.
    static const std::map<std::string, MeshData> meshes = buildAll();
    const auto found = meshes.find(name);
    return found == meshes.end() ? nullptr : &found->second;
}

}  // namespace platform
