/*
 * Picks the one sun that lights the frame for a given eye and copies its settings into a plain
 * Lighting; when no sun qualifies, the struct's midday defaults go back untouched.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

bool reaches(const DirectionalLight& sun, const Vec3& eye) {
    if (sun.reach <= 0.0f) return true;
    // Height is ignored: with a reach of 50, an eye offset by (30, 200, 40) gives 900 + 1600 =
    // 2500, just within.
    const Vec3 d = eye - sun.object().position();
    return d.x * d.x + d.z * d.z <= sun.reach * sun.reach;
}

}  // namespace

Lighting sceneLighting(const Engine& engine, const Vec3& eye) {
    Lighting lighting;
    const DirectionalLight* sun = nullptr;
    // The first match wins, so where reaches overlap the engine's order decides.
    for (const auto* candidate : engine.findComponents<DirectionalLight>()) {
        if (candidate->isActiveAndEnabled() && reaches(*candidate, eye)) {
            sun = candidate;
            break;
        }
    }
    if (!sun) return lighting;
    const Vec3 shining = sun->object().forward();
    // Forward is the way the light travels, hence the minus. A zero-length axis cannot be
    // normalized, so the default direction stays.
    if (glm::length(shining) > 0.0f) lighting.towardSun = -glm::normalize(shining);
    lighting.color = sun->color;
    lighting.ambient = sun->ambient;
    lighting.groundLight = sun->groundLight;
    lighting.skyTop = sun->skyTop;
    lighting.skyHorizon = sun->skyHorizon;
    lighting.fogStart = sun->fogStart;
    lighting.fogEnd = sun->fogEnd;
    return lighting;
}

void DirectionalLight::describe(ClassBuilder<DirectionalLight>& c) {
    c.field("color", &DirectionalLight::color)
        .field("ambient", &DirectionalLight::ambient)
        .field("groundLight", &DirectionalLight::groundLight)
        .field("skyTop", &DirectionalLight::skyTop)
        .field("skyHorizon", &DirectionalLight::skyHorizon)
        .field("fogStart", &DirectionalLight::fogStart)
        .field("fogEnd", &DirectionalLight::fogEnd)
        .field("reach", &DirectionalLight::reach);
}

}  // namespace platform
