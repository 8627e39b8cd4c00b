// An object's kept world pose follows every change above it, to the last bit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/TestScene.h"
#include "platform/core/SceneObject.h"

namespace {

using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

struct Frame {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// The world pose worked out afresh from the local values up the chain.
Frame fromLocals(const SceneObject& object) {
    // A root's local values are its world values, which ends the recursion.
    if (!object.parent())
        return {object.localPosition(), object.localRotation(), object.localScale()};
    // Scale applies first, then rotation, then the parent's position: under a parent scale of 2, a
    // local (0.5, 0, -1) becomes (1, 0, -2) before it is turned and moved.
    const Frame above = fromLocals(*object.parent());
    return {above.position + above.rotation * (above.scale * object.localPosition()),
            above.rotation * object.localRotation(), above.scale * object.localScale()};
}

// The comparison is exact, so fromLocals has to group its float operations as the engine does;
// another order could round differently.
void expectFresh(const SceneObject& object, const std::string& after) {
    const Frame fresh = fromLocals(object);
    EXPECT_EQ(object.position(), fresh.position) << after;
    EXPECT_EQ(object.rotation(), fresh.rotation) << after;
    EXPECT_EQ(object.lossyScale(), fresh.scale) << after;
}

class WorldPose : public ::testing::Test {
protected:
    void SetUp() override {
        top.setLocalPosition(Vec3(1.0f, 2.0f, 3.0f));
        middle.setLocalRotation(glm::angleAxis(0.7f, Vec3(0.0f, 1.0f, 0.0f)));
        middle.setLocalScale(Vec3(2.0f));
        bottom.setLocalPosition(Vec3(0.5f, 0.0f, -1.0f));
    }
    testing_support::TempAssets assets;
    platform::Engine engine{assets.dir()};
    // The objects belong to the engine, so these references are declared after it, and a parent
    // comes before its child because its address is passed in.
    SceneObject& top = engine.createObject("top");
    SceneObject& middle = engine.createObject("middle", &top);
    SceneObject& bottom = engine.createObject("bottom", &middle);
    SceneObject& other = engine.createObject("other");
};

TEST_F(WorldPose, FollowsEachChangeAboveOrOfItsOwn) {
    // The changes build on one another without a reset, so their order matters: the new parent can
    // affect the middle only after the middle has been moved under it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the top moved", [&] { top.setLocalPosition(Vec3(-4.0f, 0.0f, 9.0f)); }},
        {"the top turned",
         [&] { top.setLocalRotation(glm::angleAxis(1.1f, Vec3(1.0f, 0.0f, 0.0f))); }},
        {"the middle scaled", [&] { middle.setLocalScale(Vec3(0.5f, 3.0f, 1.0f)); }},
        {"the middle placed in the world", [&] { middle.setPosition(Vec3(7.0f, 1.0f, 0.0f)); }},
        {"its own world rotation set",
         [&] { bottom.setRotation(glm::angleAxis(-0.4f, Vec3(0.0f, 0.0f, 1.0f))); }},
        {"the middle moved under another parent, pose kept", [&] { middle.setParent(&other); }},
        {"the new parent moved", [&] { other.setLocalPosition(Vec3(0.0f, -5.0f, 2.0f)); }},
        {"the middle detached, local pose kept", [&] { middle.setParent(nullptr, false); }},
    };
    for (const auto& [after, change] : changes) {
        expectFresh(bottom, "before: " + after);  // read first, so a kept pose is in place
        change();
        // The expected pose comes from the local values the change left behind, so rounding inside
        // a world setter does not cause a mismatch.
        expectFresh(bottom, after);
        expectFresh(middle, after);
    }
}

TEST_F(WorldPose, PointsGoThroughTheKeptPose) {
    // Reading the pose before the move means a kept pose exists that the move has to make out of
    // date.
    expectFresh(bottom, "set up");
    top.setLocalPosition(Vec3(3.0f, 0.0f, 0.0f));
    const Frame fresh = fromLocals(bottom);
    const Vec3 local(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(bottom.transformPoint(local),
              fresh.position + fresh.rotation * (fresh.scale * local));
    // Going there and back adds rounding from the inverse, so this check allows 1e-5 where the one
    // above is exact.
    EXPECT_NEAR(glm::distance(bottom.inverseTransformPoint(bottom.transformPoint(local)), local),
                0.0f, 1e-5f);
}

}  // namespace
