#include "platform/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {

// How far toward the sun a caster may stand above what it shades.
constexpr float casterReach = 150.0f;
// The fitted square's side grows and shrinks in steps of this many world units.
constexpr float sizeStep = 8.0f;
// Rays through the view sampled this many to a side: cut to the heights, the view is no longer
// a box whose corners would do.
constexpr int raysAcross = 5;
// Room round the sampled points for what lies between two rays.
constexpr float margin = 2.0f;

// Where the ray from EYE along RAY, REACH along the camera's forward axis, leaves the heights
// that receive shadows.
Vec3 cutToHeights(const Vec3& eye, const Vec3& ray, float reach) {
    float t = reach;
    if (ray.y < 0.0f && eye.y + ray.y * t < shadowFloor) t = (shadowFloor - eye.y) / ray.y;
    if (ray.y > 0.0f && eye.y + ray.y * t > shadowCeiling)
        t = std::max(0.0f, (shadowCeiling - eye.y) / ray.y);
    return eye + ray * t;
}

// The sun's axes, turned about the sun's own so that the world's x and z axes run diagonally
// across the map's texels. The streets, the walls and the cars on them lie along those axes,
// and an edge that runs nearly along a row of texels steps a whole texel every few texels: a
// saw-tooth no filter smooths. Run diagonally, it steps every texel, finely enough to blend.
glm::mat4 sunAxes(const Vec3& towardSun) {
    const Vec3 upHint = std::abs(towardSun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const glm::mat4 axes = glm::lookAt(Vec3(0.0f), -towardSun, upHint);
    // Each axis's angle in the map, four times over: a quarter turn then makes no difference,
    // and the diagonals all come to half a turn. The axis the map sees longer weighs more (one
    // running toward the sun is seen as a point).
    glm::vec2 fourfold(0.0f);
    for (const Vec3& world : {Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
        const glm::vec2 seen(axes * glm::vec4(world, 0.0f));
        const float angle = 4.0f * std::atan2(seen.y, seen.x);
        fourfold += glm::length(seen) * glm::vec2(std::cos(angle), std::sin(angle));
    }
    if (glm::length(fourfold) < 1e-3f) return axes;
    const float turn = (glm::pi<float>() - std::atan2(fourfold.y, fourfold.x)) / 4.0f;
    return glm::rotate(glm::mat4(1.0f), turn, Vec3(0, 0, 1)) * axes;
}

}  // namespace

ShadowFit fitShadowMap(const CameraView& camera, const Vec3& towardSun, float reach, int mapSize) {
    const glm::mat4& v = camera.view;
    const Vec3 right{v[0][0], v[1][0], v[2][0]};
    const Vec3 up{v[0][1], v[1][1], v[2][1]};
    const Vec3 forward{-v[0][2], -v[1][2], -v[2][2]};
    const float tanX = 1.0f / camera.projection[0][0];
    const float tanY = 1.0f / camera.projection[1][1];
    // The sun's axes only, no translation: texel snapping then holds in world space.
    const glm::mat4 sun = sunAxes(towardSun);
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    auto include = [&](const Vec3& world) {
        const Vec3 p(sun * glm::vec4(world, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    };
    include(camera.eye);
    for (int i = 0; i < raysAcross; ++i) {
        for (int j = 0; j < raysAcross; ++j) {
            const float sx = 2.0f * static_cast<float>(i) / (raysAcross - 1) - 1.0f;
            const float sy = 2.0f * static_cast<float>(j) / (raysAcross - 1) - 1.0f;
            include(cutToHeights(camera.eye, forward + right * (sx * tanX) + up * (sy * tanY),
                                 reach));
        }
    }
    low -= Vec3(margin);
    high += Vec3(margin);
    const float side =
        std::max(sizeStep, std::ceil(std::max(high.x - low.x, high.y - low.y) / sizeStep) * sizeStep);
    ShadowFit fit;
    fit.texel = side / static_cast<float>(mapSize);
    auto snapped = [&fit](float centre) { return std::round(centre / fit.texel) * fit.texel; };
    const float cx = snapped(0.5f * (low.x + high.x));
    const float cy = snapped(0.5f * (low.y + high.y));
    // View space looks down -z: the nearest to the sun has the largest z.
    const glm::mat4 lens = glm::ortho(cx - side / 2, cx + side / 2, cy - side / 2, cy + side / 2,
                                      -high.z - casterReach, -low.z + 1.0f);
    fit.viewProjection = lens * sun;
    return fit;
}

float boundsRadius(const glm::mat4& model) {
    return 0.5f * glm::length(Vec3(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                   glm::length(Vec3(model[2]))));
}

bool castsInto(const ShadowFit& fit, const Vec3& centre, float radius) {
    const glm::mat4& m = fit.viewProjection;
    const glm::vec4 p = m * glm::vec4(centre, 1.0f);
    // The sun's lens is orthographic: each axis of the box scales the radius by its own row.
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = radius * glm::length(Vec3(m[0][axis], m[1][axis], m[2][axis]));
        if (std::abs(p[axis]) > 1.0f + reach) return false;
    }
    return true;
}

}  // namespace platform
