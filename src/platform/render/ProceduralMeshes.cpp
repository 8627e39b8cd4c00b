#include <algorithm>
#include <cmath>
#include <map>

#include <glm/common.hpp>

#include "platform/render/MeshData.h"

namespace platform {

namespace {

constexpr float pi = 3.14159265358979f;
// The sky's light left in a crease: where a wall meets the ground, under a body.
constexpr float creased = 0.55f;
// The share of a wall's height over which the crease brightens to the open.
constexpr float creaseBand = 0.25f;

class MeshBuilder {
public:
    // A flat quad, corners counter-clockwise seen from its front.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float occlusion = 1.0f) {
        quad({a, {0, 1}, occlusion}, {b, {1, 1}, occlusion}, {c, {1, 0}, occlusion},
             {d, {0, 0}, occlusion});
    }
    void quad(MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {a, b, c, d});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_.indices.push_back(first + i);
    }
    // A wall, A and B along its bottom and C and D along its top, whose lowest band darkens
    // toward the bottom edge, as where a block stands on the ground.
    void wall(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        const float t = creaseBand;
        const Vec3 e = glm::mix(a, d, t);
        const Vec3 f = glm::mix(b, c, t);
        quad({a, {0, 1}, creased}, {b, {1, 1}, creased}, {f, {1, 1 - t}}, {e, {0, 1 - t}});
        quad({e, {0, 1 - t}}, {f, {1, 1 - t}}, {c, {1, 0}}, {d, {0, 0}});
    }
    void triangle(MeshVertex a, MeshVertex b, MeshVertex c) {
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {a, b, c});
        for (std::uint32_t i : {0u, 1u, 2u}) mesh_.indices.push_back(first + i);
    }
    MeshData take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

MeshData cube() {
    MeshBuilder m;
    const float h = 0.5f;
    m.wall({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // front (+z)
    m.wall({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // back
    m.wall({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});      // right
    m.wall({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // left
    m.quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});      // top
    m.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, creased);  // bottom
    return m.take();
}

// A ramp: full height at +z, nothing at -z.
MeshData wedge() {
    MeshBuilder m;
    const float h = 0.5f;
    m.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, h}, {h, h, h});    // slope
    m.wall({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // high end
    m.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, creased);  // bottom
    m.triangle({{h, -h, -h}, {0, 1}}, {{h, h, h}, {1, 0}}, {{h, -h, h}, {1, 1}});
    m.triangle({{-h, -h, -h}, {1, 1}}, {{-h, -h, h}, {0, 1}}, {{-h, h, h}, {0, 0}});
    return m.take();
}

// A grid rather than one quad: the distance from the eye, which fog and shadows go by, is
// interpolated between vertices, and a ground's corners are all far from a car on it.
MeshData plane() {
    constexpr int cells = 4;
    MeshData mesh;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float u = static_cast<float>(column) / cells;
            const float v = static_cast<float>(row) / cells;
            mesh.vertices.push_back({{u - 0.5f, 0, 0.5f - v}, {u, 1.0f - v}});
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const auto corner = static_cast<std::uint32_t>(row * (cells + 1) + column);
            const std::uint32_t above = corner + cells + 1;
            for (std::uint32_t i : {corner, corner + 1, above + 1, corner, above + 1, above})
                mesh.indices.push_back(i);
        }
    }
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
        const Vec3 p0{0.5f * std::cos(a0), 0, -0.5f * std::sin(a0)};
        const Vec3 p1{0.5f * std::cos(a1), 0, -0.5f * std::sin(a1)};
        const Vec3 up{0, 0.5f, 0};
        m.wall(p0 - up, p1 - up, p1 + up, p0 + up);
        const float u0 = static_cast<float>(i) / sides;
        const float u1 = static_cast<float>(i + 1) / sides;
        m.triangle({up, {0.5f, 0.5f}}, {p0 + up, {u0, 0}}, {p1 + up, {u1, 0}});
        m.triangle({-up, {0.5f, 0.5f}}, {p1 - up, {u1, 1}}, {p0 - up, {u0, 1}});
    }
    return m.take();
}

// A tyre along x: the cylinder turned on its side, with a raised hub on each face so a
// turning wheel reads as turning.
MeshData wheel() {
    MeshData tyre = cylinder(12);
    // On its side the cylinder's crease would darken one rim: a tyre is evenly dark.
    for (auto& v : tyre.vertices) {
        v.position = {v.position.y, v.position.x, v.position.z};
        v.occlusion = 1.0f;
    }
    // Swapping two axes mirrors the mesh: turn the triangles back to face outward.
    for (std::size_t i = 0; i < tyre.indices.size(); i += 3)
        std::swap(tyre.indices[i + 1], tyre.indices[i + 2]);
    MeshBuilder hubs;
    for (float side : {1.0f, -1.0f}) {
        const float x = side * 0.56f;
        const float r = 0.22f;
        const float w = 0.06f;
        if (side < 0) {
            hubs.quad({x, -r, -w}, {x, -r, w}, {x, r, w}, {x, r, -w});
            hubs.quad({x, -w, r}, {x, w, r}, {x, w, -r}, {x, -w, -r});
        } else {
            hubs.quad({x, -r, w}, {x, -r, -w}, {x, r, -w}, {x, r, w});
            hubs.quad({x, w, r}, {x, -w, r}, {x, -w, -r}, {x, w, -r});
        }
    }
    MeshData spokes = hubs.take();
    const auto offset = static_cast<std::uint32_t>(tyre.vertices.size());
    tyre.vertices.insert(tyre.vertices.end(), spokes.vertices.begin(), spokes.vertices.end());
    for (auto index : spokes.indices) tyre.indices.push_back(offset + index);
    return tyre;
}

// A UV sphere with few bands: low-poly, like everything else.
MeshData sphere(int bands, int segments) {
    MeshBuilder m;
    auto point = [&](int band, int segment) {
        const float theta = pi * band / bands;
        const float phi = 2 * pi * segment / segments;
        return Vec3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                    -0.5f * std::sin(theta) * std::sin(phi)};
    };
    for (int b = 0; b < bands; ++b)
        for (int s = 0; s < segments; ++s)
            m.quad(point(b + 1, s), point(b + 1, s + 1), point(b, s + 1), point(b, s));
    MeshData mesh = m.take();
    // Its lower half darkens toward where it rests.
    for (auto& v : mesh.vertices)
        v.occlusion = glm::mix(creased, 1.0f, std::min(1.0f, 2.0f * (v.position.y + 0.5f)));
    return mesh;
}

// A building's walls: the cube's four sides without top or bottom, to wrap a block whose own
// top stays its roof.
MeshData shell() {
    MeshBuilder m;
    const float h = 0.5f;
    m.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
    m.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});
    m.quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});
    m.quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
    return m.take();
}

// A cone along y, its base at the bottom: a fir's crown.
MeshData cone(int sides) {
    MeshBuilder m;
    const Vec3 tip{0, 0.5f, 0};
    const Vec3 base{0, -0.5f, 0};
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * pi * i / sides;
        const float a1 = 2 * pi * (i + 1) / sides;
        const Vec3 p0{0.5f * std::cos(a0), -0.5f, -0.5f * std::sin(a0)};
        const Vec3 p1{0.5f * std::cos(a1), -0.5f, -0.5f * std::sin(a1)};
        m.triangle({p0, {0, 1}}, {p1, {1, 1}}, {tip, {0.5f, 0}});
        m.triangle({base, {0.5f, 0.5f}}, {p1, {1, 1}}, {p0, {0, 1}});
    }
    return m.take();
}

// A boulder: a low sphere whose points are pushed in and out by a fixed pattern, so every
// rock shares one lumpy shape and varies by its scale and turn.
MeshData rock() {
    constexpr int bands = 4;
    constexpr int segments = 7;
    auto point = [&](int band, int around) {
        const int segment = around % segments;
        const float theta = pi * band / bands;
        const float phi = 2 * pi * segment / segments;
        const int pole = band == 0 ? 0 : band == bands ? 1 : 2;
        const float lump = pole < 2
                               ? 0.85f + 0.1f * pole
                               : 0.78f + 0.22f * std::fabs(std::sin(3.1f * band + 1.7f * segment));
        const float r = 0.5f * lump;
        return Vec3{r * std::sin(theta) * std::cos(phi), r * std::cos(theta) * 0.8f,
                    -r * std::sin(theta) * std::sin(phi)};
    };
    MeshBuilder m;
    for (int b = 0; b < bands; ++b)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = point(b + 1, s), c = point(b, s + 1);
            if (b > 0) m.triangle({point(b, s), {0, 0}}, {a, {0, 1}}, {c, {1, 0}});
            if (b + 1 < bands) m.triangle({a, {0, 1}}, {point(b + 1, s + 1), {1, 1}}, {c, {1, 0}});
        }
    MeshData mesh = m.take();
    // Half sunk in the ground: darker toward where it rests, like the sphere.
    for (auto& v : mesh.vertices)
        v.occlusion = glm::mix(creased, 1.0f, std::min(1.0f, 2.0f * (v.position.y + 0.5f)));
    return mesh;
}

std::map<std::string, MeshData> buildAll() {
    std::map<std::string, MeshData> meshes;
    meshes["cube"] = cube();
    meshes["wedge"] = wedge();
    meshes["plane"] = plane();
    meshes["cylinder"] = cylinder(16);
    meshes["wheel"] = wheel();
    meshes["sphere"] = sphere(6, 10);
    meshes["shell"] = shell();
    meshes["cone"] = cone(8);
    meshes["rock"] = rock();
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
