/*
 * Prepares each physics test and builds the JSON components that its scenes share, with the
 * recording probes registered before a test loads a scene that names them.
 */
#include "PhysicsFixture.h"
#include "platform/core/ClassBuilder.h"

#include <algorithm>

namespace physics_tests {

std::vector<std::string> ContactProbe::journal;

void PhysicsFixture::SetUp() {
    // A static initialiser runs once per process, so later tests do not register the classes
    // again.
    static const bool registered = [] {
        ts::registerTestClasses();
        platform::ClassRegistry::instance().add<ContactProbe>("ContactProbe");
        return true;
    }();
    (void)registered;
    GameFixture::SetUp();
    // The journals are static and outlive a test, so its predecessor's entries must go.
    ContactProbe::journal.clear();
    ts::Probe::journal.clear();
    ASSERT_NE(engine().service<platform::PhysicsWorld>(), nullptr);
}

long PhysicsFixture::journalCount(const std::string& entry) {
    return std::count(ContactProbe::journal.begin(), ContactProbe::journal.end(), entry);
}

json rigidBody(json fields) { return ts::component("RigidBody", std::move(fields)); }

json weightless() { return rigidBody({{"useGravity", false}}); }

json probe(const std::string& label) { return ts::component("ContactProbe", {{"label", label}}); }

json ground(int id, json extra) {
    return placed(id, "Ground", Vec3(0.0f, -0.5f, 0.0f),
                  {box(Vec3(10.0f, 1.0f, 10.0f)), probe("ground")}, std::move(extra));
}

}  // namespace physics_tests
