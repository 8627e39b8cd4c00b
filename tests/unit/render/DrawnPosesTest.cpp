#include <gtest/gtest.h>

#include <optional>

#include "app/GameRun.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/DrawnPoses.h"

namespace {

using platform::Vec3;

// A body drawn between its last two physics steps, and what rides on it with it.
TEST(DrawnPoses, DrawsABodyBetweenItsLastTwoStepsAndWhatRidesOnItWithIt) {
    app::registerAllClasses();
    // The engine tells its services when its scene goes, so they must outlive it.
    std::optional<platform::DrawnPoses> poses;
    platform::Engine engine(ROBOCAR_ASSETS_DIR);
    poses.emplace(engine);
    engine.addService(*poses);
    auto& body = engine.createObject("Body");
    engine.addComponent<platform::RigidBody>(body);
    auto& wheel = engine.createObject("Wheel", &body);
    auto& loose = engine.createObject("Loose");

    engine.runFrame(0.02);  // one step at x = 0
    body.setPosition({1, 0, 0});
    engine.runFrame(0.02);  // one step at x = 1
    engine.runFrame(0.01);  // half-way into the next step
    const Vec3 drawnShift = glm::vec3(poses->correction(body)[3]);
    EXPECT_NEAR(drawnShift.x, -0.5f, 1e-4f);
    EXPECT_EQ(glm::vec3(poses->correction(wheel)[3]), drawnShift);
    EXPECT_EQ(poses->correction(loose), glm::mat4(1.0f));

    // Moved by game code since its step (a teleport to a checkpoint): drawn where it is.
    body.setPosition({40, 0, 0});
    EXPECT_EQ(poses->correction(body), glm::mat4(1.0f));
}

}  // namespace
