/*
 * Moves the camera a step each frame towards a point offset from the current vehicle's marker,
 * then turns it to face that marker. The static away number picks the marker; the two button
 * operations change it, and other classes can set it directly. update() reads it afresh each
 * frame, so a change redirects the glide at once.
 */
#include "garage/MoveCamera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "game/Progress.h"
#include "platform/core/ClassBuilder.h"

namespace game {

namespace {
using Marker = platform::ObjectRef MoveCamera::*;
// Vehicle N uses entry N - 2, so vehicle 5 reads entry 3, which is endMarker4. The order here must
// follow the vehicle numbers.
constexpr Marker endMarkers[] = {
    &MoveCamera::endMarker1, &MoveCamera::endMarker2, &MoveCamera::endMarker3,
    &MoveCamera::endMarker4, &MoveCamera::endMarker5, &MoveCamera::endMarker6,
    &MoveCamera::endMarker7, &MoveCamera::endMarker8, &MoveCamera::endMarker9};

constexpr float cameraHeight = -0.5f;
// Where the camera stands relative to the marker of the vehicle on show.
constexpr platform::Vec3 firstVehicleOffset{1.0f, 0.0f, -7.0f};
constexpr platform::Vec3 otherVehicleOffset{-5.0f, 0.0f, -5.0f};

// Eases t before blending. At t = 0.1, u is 0.01 * 2.8 = 0.028, so update() covers 2.8% of the
// remaining gap per frame.
float smoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = t * t * (3.0f - 2.0f * t);
    return to * u + from * (1.0f - u);
}
}  // namespace

void MoveCamera::describe(platform::ClassBuilder<MoveCamera>& c) {
    c.field("startMarker", &MoveCamera::startMarker);
    for (std::size_t i = 0; i < std::size(endMarkers); ++i)
        c.field("endMarker" + std::to_string(i + 1), endMarkers[i]);
    c.field("speed", &MoveCamera::speed)
        .op("RightBtnmoveclick", &MoveCamera::RightBtnmoveclick)
        .op("LeftBtnmoveclick", &MoveCamera::LeftBtnmoveclick)
        .staticField("away", &MoveCamera::away)
        .resetStatics(&MoveCamera::resetStatics);
}

// 0 matches no marker, so update() leaves the camera where it is.
void MoveCamera::resetStatics() { away = 0; }

void MoveCamera::start() { away = 1; }

void MoveCamera::RightBtnmoveclick() { away = away == vehicleCount ? 1 : away + 1; }

void MoveCamera::LeftBtnmoveclick() { away = away == 1 ? vehicleCount : away - 1; }

// Null for an unset marker or a number outside 1 to 10.
platform::SceneObject* MoveCamera::markerOf(int vehicle) const {
    if (vehicle == 1) return startMarker.get();
    if (vehicle < 2 || vehicle > vehicleCount) return nullptr;
    return (this->*endMarkers[vehicle - 2]).get();
}

void MoveCamera::update() {
    platform::SceneObject* marker = markerOf(away);
    if (!marker) return;
    const platform::Vec3 target = marker->position();
    const platform::Vec3 goal = target + (away == 1 ? firstVehicleOffset : otherVehicleOffset);
    auto& camera = gameObject();
    const platform::Vec3 current = camera.position();
    const platform::Vec3 next{smoothStep(current.x, goal.x, speed), cameraHeight,
                              smoothStep(current.z, goal.z, speed)};
    camera.setPosition(next);
    const platform::Vec3 toMarker = target - next;
    // Normalizing a zero-length vector would give an invalid rotation, so the old one is kept when
    // the camera sits on the marker.
    if (glm::length(toMarker) > 1e-6f)
        camera.setRotation(glm::quatLookAtLH(glm::normalize(toMarker), platform::Vec3(0, 1, 0)));
}

}  // namespace game
