#include <glm/gtc/quaternion.hpp>

#include "WorldFixture.h"
#include "platform/physics/RigidBody.h"

using nlohmann::json;
using platform::Vec3;
using testing_support::sceneObject;

namespace {

constexpr double frame = testing_support::frame;

// Spawners stand at (2, 5, 3), turned a quarter about the vertical, so that their copies'
// own axes differ from the world's.
class SpawnerTest : public testing_support::WorldFixture {
protected:
    void loadSpawner(const json& spawnerComponent) {
        json spawner = placed(sceneObject(1, "Spawner", {spawnerComponent}), Vec3(2, 5, 3));
        spawner["euler"] = {0, 90, 0};
        load(json::array({spawner}));
    }
    // Frames until the newest copy named NAME is another than BEFORE, with never more than
    // MAXCOPIES of them after a frame; the game time then.
    double untilNewCopy(const std::string& name, platform::ObjectId before, std::size_t maxCopies) {
        for (int i = 0; i < 600; ++i) {
            frames(1);
            const auto copies = named(name);
            EXPECT_LE(copies.size(), maxCopies);
            if (!copies.empty() && copies.back()->id() != before) return engine().timeSeconds();
        }
        ADD_FAILURE() << "no new " << name;
        return 0.0;
    }
    // A wait of 1.7 s ends in the first frame at or after it.
    static void expectOneWait(double interval) {
        EXPECT_GE(interval, 1.7 - 1e-6);
        EXPECT_LE(interval, 1.7 + frame + 1e-6);
    }
};

TEST_F(SpawnerTest, TruckSpawnerShowsOneFreshTruckAtItsSpotEveryWaitTime) {
    // The truck falls under its own body; the spawner only places and removes copies.
    assets.writeTemplate("Truck",
                         sceneObject(1, "Truck", {testing_support::component("RigidBody")}));
    loadSpawner(testing_support::component("VelocityScript", {{"Truck", "Truck"}}));
    double last = untilNewCopy("Truck", 0, 1);
    EXPECT_LE(last, frame + 1e-9);
    for (int cycle = 0; cycle < 3; ++cycle) {
        const double next = untilNewCopy("Truck", named("Truck")[0]->id(), 1);
        expectOneWait(next - last);
        last = next;
        const platform::SceneObject* truck = named("Truck")[0];
        EXPECT_EQ(truck->position(), Vec3(2, 5, 3));
        EXPECT_NEAR(std::abs(glm::dot(truck->rotation(), object("Spawner").rotation())), 1.0f,
                    1e-6f);
    }
}

// A ball of 10 000 mass pushed by 5 000 000 over one 0.02 s step leaves at 10 units a second.
TEST_F(SpawnerTest, BallLaunchersThrowAlongTheBallsOwnForwardWithOneStepOfForce) {
    for (const std::string launcher : {"insataniateBallScript", "insataniateBallScript1"}) {
        SCOPED_TRACE(launcher);
        const bool keepsOne = launcher == "insataniateBallScript";
        startRun();
        assets.writeTemplate(
            "Ball", sceneObject(1, "Ball",
                                {testing_support::component(
                                     "RigidBody", {{"mass", 10000}, {"useGravity", false}}),
                                 testing_support::component("SphereCollider", {{"radius", 0.5}})}));
        loadSpawner(testing_support::component(launcher, {{"BALL", "Ball"}}));
        const double thrown = untilNewCopy("Ball", 0, 1);
        platform::SceneObject* first = named("Ball")[0];
        const platform::ObjectId firstId = first->id();
        frames(3);
        const Vec3 velocity = first->getComponent<platform::RigidBody>()->velocity();
        EXPECT_NEAR(glm::distance(velocity, object("Spawner").forward() * 10.0f), 0.0f, 1e-3f);

        expectOneWait(untilNewCopy("Ball", firstId, keepsOne ? 1 : 2) - thrown);
        const auto balls = named("Ball");
        ASSERT_EQ(balls.size(), keepsOne ? 1u : 2u);
        EXPECT_EQ(balls.back()->position(), Vec3(2, 5, 3));
        EXPECT_EQ(balls.front()->id() == firstId, !keepsOne);
    }
}

}  // namespace
