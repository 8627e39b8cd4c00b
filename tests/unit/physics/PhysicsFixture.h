#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../support/GameFixture.h"
#include "../support/PhysicsJson.h"
#include "../support/Probe.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace physics_tests {

using nlohmann::json;
namespace ts = testing_support;
using platform::Vec3;

// Writes every contact its object hears of into one shared journal, as
// "LABEL enter|exit|collision OTHER-COLLIDER-OBJECT".
class ContactProbe : public platform::Component {
public:
    static std::vector<std::string> journal;
    static void describe(platform::ClassBuilder<ContactProbe>& c) {
        c.field("label", &ContactProbe::label);
    }

    std::string label = "probe";
    std::vector<platform::Collision> collisions;

    void onTriggerEnter(platform::Collider& other) override { note("enter", other); }
    void onTriggerExit(platform::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const platform::Collision& collision) override {
        collisions.push_back(collision);
        note("collision", *collision.collider);
    }

private:
    void note(const std::string& what, const platform::Collider& other) {
        journal.push_back(label + " " + what + " " + other.object().name());
    }
};

// A run with the physics world of the app and scenes built from a few shapes.
class PhysicsFixture : public ts::GameFixture {
protected:
    void SetUp() override;

    platform::PhysicsWorld& world() { return *engine().service<platform::PhysicsWorld>(); }
    // Whole frames of one physics step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(platform::Engine::fixedStepSeconds);
    }
    static std::vector<std::string> takeJournal() {
        return std::exchange(ContactProbe::journal, {});
    }
    static long journalCount(const std::string& entry);
    platform::RigidBody& body(const std::string& name) {
        return component<platform::RigidBody>(name);
    }
};

using testing_support::box;
using testing_support::placed;
using testing_support::sphere;
json rigidBody(json fields = json::object());
json weightless();  // a rigid body without gravity
json probe(const std::string& label);
// A static 10 × 1 × 10 slab whose top face lies at y = 0.
json ground(int id, json extra = json::object());

}  // namespace physics_tests
