#pragma once
#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace platform {

// The sun's view for the shadow map, fitted round what the camera sees up to REACH, between
// the lowest ground and the highest roof, plus whatever stands between that and the sun.
struct ShadowFit {
    glm::mat4 viewProjection{1.0f};
    float texel = 0.0f;  // the side of one texel of the map, in world units
};

// Heights between which anything receives a shadow worth drawing.
inline constexpr float shadowFloor = -2.0f;
inline constexpr float shadowCeiling = 30.0f;

// The map's texels keep their size and their place in the world while the camera moves, so
// shadow edges do not crawl: the fit grows in whole steps and moves in whole texels.
ShadowFit fitShadowMap(const CameraView& camera, const Vec3& towardSun, float reach, int mapSize);

// The radius of the sphere round a unit mesh drawn with MODEL (scaled, turned and placed).
float boundsRadius(const glm::mat4& model);

// Whether a caster within the sphere at CENTRE of RADIUS can throw a shadow into the fitted
// map: the sphere meets the map's box, which reaches toward the sun past what it shades.
bool castsInto(const ShadowFit& fit, const Vec3& centre, float radius);

}  // namespace platform
