/*
 * Copies the scene's gravity and ignored layer pairs into the physics world when enabled. Editing
 * the fields later changes nothing until the next enable.
 */
#include "platform/physics/PhysicsSettings.h"

#include <algorithm>
#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

bool isLayer(int layer) { return layer >= 0 && layer < layerCount; }

}  // namespace

void PhysicsSettings::describe(ClassBuilder<PhysicsSettings>& c) {
    c.field("gravity", &PhysicsSettings::gravity)
        .field("ignoreA", &PhysicsSettings::ignoreA)
        .field("ignoreB", &PhysicsSettings::ignoreB);
}

void PhysicsSettings::onEnable() {
    auto* world = engine().service<PhysicsWorld>();
    if (!world) return;
    world->setGravity(gravity);
    const std::string where = "PhysicsSettings on '" + object().name() + "'";
    if (ignoreA.size() != ignoreB.size())
        logLine(where + ": ignoreA and ignoreB differ in length; the extra entries are unused");
    // Stops at the shorter list: ignoreA {8, 9} with ignoreB {10} ignores only 8 with 10.
    for (std::size_t i = 0; i < std::min(ignoreA.size(), ignoreB.size()); ++i) {
        // Tested here because setLayersCollide drops a layer out of range without a word; a bad
        // pair is logged and the rest still apply.
        if (isLayer(ignoreA[i]) && isLayer(ignoreB[i]))
            world->setLayersCollide(ignoreA[i], ignoreB[i], false);
        else
            logLine(where + ": pair " + std::to_string(i) + " names a layer outside 0..31");
    }
}

}  // namespace platform
