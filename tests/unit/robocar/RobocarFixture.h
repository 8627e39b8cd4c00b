#pragma once
#include <string>

#include "../support/GameFixture.h"
#include "../support/PhysicsJson.h"
#include "game/Layers.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "robocar/TargetScriptPlayer.h"

namespace robocar_tests {

using nlohmann::json;
namespace ts = testing_support;
using platform::Vec3;

using testing_support::box;
using testing_support::placed;
using testing_support::sphere;
json weightless(json fields = json::object());  // a rigid body without gravity
json kinematic();
// An enemy on LAYER: a thin upright slab (0.2 deep, across the z axis) with HEALTH.
json enemy(int id, const Vec3& position, float health, int layer = game::layers::Enemy);
json traffic(int id, const Vec3& position);
// A transformation model whose half-second clip rolls it 2 units forward and ends by calling
// EVENT (so a body against a wall ends up facing into it).
json transformationModel(int id, const std::string& name, const std::string& event);

// A small gameplay scene around the player's two bodies, each a thin slab on layer 8 with its
// weapon health: the level root and mission controller, the follow cameras (the vehicle's on
// the rig, the robot's on the main camera under it), the HUD and the fail banner.
// "Car" (7 children, 5 and 6 its looks) stands at the origin, "Robo" 20 units to the left.
// Copies of "Pieces" (the player's debris), "Wreck" (enemies' and traffic's), "Impact" and
// "Explosion" are plain named objects.
class RobocarFixture : public ts::GameFixture {
protected:
    void SetUp() override;
    // ROBOCOMPONENTS go on "Robo" besides its animation controller and its kinematic hold.
    void loadLevel(ts::JsonList extraObjects = {}, ts::JsonList roboComponents = {});

    // Whole frames of exactly one physics step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(platform::Engine::fixedStepSeconds);
    }
    int copiesNamed(const std::string& name);
    platform::SceneObject* copyNamed(const std::string& name);
    bool removed(const std::string& name);

    game::SceneManagerG& manager() { return component<game::SceneManagerG>("SceneManager"); }
    game::GameplayScript& gameplay() { return component<game::GameplayScript>("Gameplay"); }
    game::TargetScriptPlayer& health(const std::string& body) {
        return component<game::TargetScriptPlayer>(body);
    }
    platform::RigidBody& body(const std::string& name) {
        return component<platform::RigidBody>(name);
    }
};

}  // namespace robocar_tests
