/*
 * Turns the scene's sun into plain values for a frame, starting from Lighting's defaults.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

Lighting sceneLighting(const Engine& engine) {
    Lighting lighting;
    const auto* sun = engine.findComponent<DirectionalLight>();
    if (!sun || !sun->isActiveAndEnabled()) return lighting;
    const Vec3 shining = sun->object().forward();
    // A zero vector cannot be normalized without yielding NaN, so the default direction stays.
    if (glm::length(shining) > 0.0f) lighting.towardSun = -glm::normalize(shining);
    lighting.color = sun->color;
    lighting.ambient = sun->ambient;
    lighting.skyTop = sun->skyTop;
    lighting.skyHorizon = sun->skyHorizon;
    return lighting;
}

}  // namespace platform
