#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

// The active object tagged TAG nearest to FROM: the strictly smallest squared distance wins,
// so on a tie the first in scene order; none when nothing carries the tag.
inline platform::SceneObject* findClosestWithTag(const platform::Engine& engine,
                                                 const platform::Vec3& from,
                                                 const std::string& tag) {
    platform::SceneObject* closest = nullptr;
    float best = 0.0f;
    engine.forEachWithTag(tag, [&](platform::SceneObject& candidate) {
        const platform::Vec3 d = candidate.position() - from;
        const float squared = glm::dot(d, d);
        if (!closest || squared < best) {
            closest = &candidate;
            best = squared;
        }
    });
    return closest;
}

// The aim point of a player body: the world position of its first child, or of the body
// itself when it has none.
inline platform::Vec3 aimPointOf(const platform::SceneObject& body) {
    const platform::SceneObject* point = body.child(0);
    return point ? point->position() : body.position();
}

}  // namespace game
