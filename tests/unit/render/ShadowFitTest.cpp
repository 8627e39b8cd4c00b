#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ShadowFit.h"

namespace {

using platform::CameraView;
using platform::Vec3;

constexpr int mapSize = 1024;

CameraView lookingAt(const Vec3& eye, const Vec3& target) {
    CameraView camera;
    camera.eye = eye;
    camera.view = glm::lookAt(eye, target, Vec3(0, 1, 0));
    camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 600.0f);
    return camera;
}

// Where a world point lands in the map: x, y in 0..1 across it, z its depth in 0..1.
glm::vec3 inMap(const platform::ShadowFit& fit, const Vec3& point) {
    return glm::vec3(fit.viewProjection * glm::vec4(point, 1.0f)) * 0.5f + 0.5f;
}

bool inside(const glm::vec3& p) {
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1 && p.z >= 0 && p.z <= 1;
}

struct FitCase {
    const char* name;
    Vec3 eye;
    Vec3 target;
    Vec3 towardSun;
};

// Every ground point the camera sees within the reach is in the map, and so is a roof 20
// units up toward the sun that shades it; the fitted square is no larger than the view needs.
TEST(ShadowFitTest, TheMapHoldsWhatTheCameraSeesAndWhatShadesIt) {
    const FitCase cases[] = {
        {"follow camera", {0, 5, -10}, {0, 1, 10}, glm::normalize(Vec3(0.45f, 0.85f, -0.3f))},
        {"level view, low sun", {3, 2, 0}, {40, 2, 30}, glm::normalize(Vec3(-0.8f, 0.3f, 0.2f))},
        {"from above", {0, 12, 0}, {0, 0, 1}, Vec3(0, 1, 0)},
    };
    // The near map over the first stretch of the view, the far one over the whole reach.
    for (const float reach : {16.0f, 60.0f})
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", reach " + std::to_string(reach));
        const CameraView camera = lookingAt(c.eye, c.target);
        const platform::ShadowFit fit =
            platform::fitShadowMap(camera, c.towardSun, reach, mapSize);
        const glm::mat4 toWorld = glm::inverse(camera.projection * camera.view);
        int seen = 0;
        for (float sx = -1.0f; sx <= 1.0f; sx += 0.1f) {
            for (float sy = -1.0f; sy <= 1.0f; sy += 0.1f) {
                const glm::vec4 far = toWorld * glm::vec4(sx, sy, 1.0f, 1.0f);
                const Vec3 ray = Vec3(far) / far.w - c.eye;
                if (ray.y >= 0.0f) continue;
                const Vec3 ground = c.eye + ray * (-c.eye.y / ray.y);
                if (glm::length(ground - c.eye) > reach) continue;
                ++seen;
                EXPECT_TRUE(inside(inMap(fit, ground))) << sx << " " << sy;
                const Vec3 roof = ground + c.towardSun * (20.0f / c.towardSun.y);
                EXPECT_TRUE(inside(inMap(fit, roof))) << sx << " " << sy;
            }
        }
        EXPECT_GT(seen, 20);
        EXPECT_LE(fit.texel * mapSize, 2.5f * reach);
    }
}

// A camera creeping along moves the map by whole texels and keeps their size, so a shadow's
// edge stays put on screen instead of crawling.
TEST(ShadowFitTest, TexelsStayPutWhileTheCameraMoves) {
    constexpr float reach = 60.0f;
    const Vec3 sun = glm::normalize(Vec3(0.45f, 0.85f, -0.3f));
    const Vec3 post(4.0f, 0.0f, 12.0f);
    const platform::ShadowFit first =
        platform::fitShadowMap(lookingAt({0, 5, -10}, {0, 1, 10}), sun, reach, mapSize);
    for (float step = 0.013f; step < 0.5f; step += 0.061f) {
        const platform::ShadowFit moved = platform::fitShadowMap(
            lookingAt({step, 5, -10 + step}, {step, 1, 10 + step}), sun, reach, mapSize);
        ASSERT_FLOAT_EQ(moved.texel, first.texel);
        const glm::vec3 shift = (inMap(moved, post) - inMap(first, post)) * float(mapSize);
        EXPECT_NEAR(shift.x, std::round(shift.x), 1e-2f) << step;
        EXPECT_NEAR(shift.y, std::round(shift.y), 1e-2f) << step;
    }
}

// The streets and walls run along the world's x and z axes; in the map they run diagonally
// across the texels, whichever way the sun stands, so their shadows' edges do not step a
// whole texel every few texels.
TEST(ShadowFitTest, TheWorldsAxesRunDiagonallyAcrossTheTexels) {
    const Vec3 suns[] = {
        glm::normalize(Vec3(1.0f, 0.8f, 0.05f)),      // low, nearly along x
        glm::normalize(Vec3(-0.43f, 0.85f, -0.25f)),  // the day levels' midday sun
        glm::normalize(Vec3(0.0f, 0.6f, -1.0f)),      // along z
        Vec3(0, 1, 0),                                // overhead
    };
    for (const Vec3& sun : suns) {
        const platform::ShadowFit fit =
            platform::fitShadowMap(lookingAt({0, 5, -10}, {0, 1, 10}), sun, 16.0f, mapSize);
        for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
            const glm::vec2 seen(fit.viewProjection * glm::vec4(axis, 0.0f));
            if (glm::length(seen) * fit.texel * mapSize < 0.4f) continue;  // seen end on
            const float degrees = glm::degrees(std::atan2(std::abs(seen.y), std::abs(seen.x)));
            EXPECT_NEAR(degrees, 45.0f, 15.0f) << sun.x << " " << sun.y << " " << sun.z;
        }
    }
}

// A caster counts where its sphere meets the map's box: over what the map shades, or up
// toward the sun from it; one beside the box, or under the ground it shades, does not.
TEST(ShadowFitTest, CastersAreThoseWhoseSphereMeetsTheMap) {
    const Vec3 sun = glm::normalize(Vec3(0.45f, 0.85f, -0.3f));
    const platform::ShadowFit fit =
        platform::fitShadowMap(lookingAt({0, 5, -10}, {0, 1, 10}), sun, 16.0f, mapSize);
    const glm::mat4 toWorld = glm::inverse(fit.viewProjection);
    // A point given in the box's own terms: -1..1 across it, and from the sun's side (-1) to
    // the far side (1) in depth.
    auto at = [&](float x, float y, float z) { return Vec3(toWorld * glm::vec4(x, y, z, 1.0f)); };
    const float metreAcross = 2.0f / (fit.texel * mapSize);
    struct Caster {
        const char* name;
        Vec3 centre;
        float radius;
        bool casts;
    } casters[] = {
        {"in the middle", at(0, 0, 0.9f), 0.5f, true},
        {"up toward the sun", at(0.5f, -0.5f, -0.9f), 0.5f, true},
        {"beside the map", at(1.5f, 0, 0), 0.5f, false},
        {"beside it but reaching in", at(1.0f + metreAcross, 0, 0), 1.5f, true},
        {"below it, past the far side", at(0, 0.9f, 1.2f), 0.5f, false},
    };
    for (const Caster& c : casters)
        EXPECT_EQ(platform::castsInto(fit, c.centre, c.radius), c.casts) << c.name;
}

}  // namespace
