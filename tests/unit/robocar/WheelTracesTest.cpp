// The car's wheel traces: dust off the road, skid marks and the squeal where the tyres skid,
// each from a fixed pool.
#include <vector>

#include "../physics/PhysicsFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/VehicleBody.h"
#include "platform/render/DrawList.h"
#include "robocar/SkidMarks.h"
#include "robocar/WheelDust.h"

namespace physics_tests {
namespace {

using game::SkidMarks;
using game::WheelDust;

constexpr int landMaterial = 50;
constexpr int skidMaterial = 51;
const Vec3 sand(0.86f, 0.76f, 0.55f);

json material(int id, const std::string& name, const Vec3& colour) {
    return ts::sceneObject(
        id, name, {ts::component("Material", {{"color", {colour.x, colour.y, colour.z}}})});
}

// Sandy land with a paved road along z from x = -5 to 5, and a car with its wheel traces
// standing at START facing +z; its tyres' squeal on a child.
json tracesScene(const Vec3& start) {
    json wheels = json::array();
    json wheelIds = json::array();
    int id = 10;
    for (float x : {-0.9f, 0.9f})
        for (float z : {1.2f, -1.2f}) {
            wheels.push_back(placed(id, "Wheel", Vec3(x, 0.35f, z), json::array()));
            wheelIds.push_back(id++);
        }
    wheels.push_back(
        placed(20, "Tyres", Vec3(0.0f),
               {ts::component("AudioSource", {{"clip", "tyre_squeal"}, {"loop", true}})}));
    json car =
        placed(2, "Car", start,
               {rigidBody({{"mass", 1200}}),
                ts::component("BoxCollider", {{"size", {2, 1.2, 4}}, {"center", {0, 0.6, 0}}}),
                ts::component("VehicleBody", {{"wheels", wheelIds}}), ts::component("WheelDust"),
                ts::component("SkidMarks",
                              {{"material", {{"ref", skidMaterial}}}, {"squeal", {{"ref", 20}}}})},
               {{"layer", 8}, {"children", wheels}});
    json land = placed(1, "Land", Vec3(0.0f, -0.5f, 0.0f),
                       {box(Vec3(400, 1, 400)),
                        ts::component("MeshRenderer", {{"material", {{"ref", landMaterial}}}})});
    json road = placed(3, "Road", Vec3(0.0f, 0.01f, 0.0f),
                       {ts::component("MeshRenderer", {{"mesh", "plane"}})},
                       {{"tag", "Road"}, {"scale", {10, 1, 400}}});
    return json::array({material(landMaterial, "Sand", sand),
                        material(skidMaterial, "Skid", Vec3(0.1f)), land, road, car});
}

class WheelTraces : public PhysicsFixture {
protected:
    platform::VehicleBody& car() { return component<platform::VehicleBody>("Car"); }
    WheelDust& dust() { return component<WheelDust>("Car"); }
    SkidMarks& marks() { return component<SkidMarks>("Car"); }
    platform::AudioSource& squeal() { return component<platform::AudioSource>("Tyres"); }
    void hold(float throttle, float brake, int stepCount) {
        car().drive(0.0f, throttle, brake, 0.0f);
        steps(stepCount);
    }
    int stripObjects() {
        int count = 0;
        for (auto& o : engine().objects()) count += o->name() == SkidMarks::markName ? 1 : 0;
        return count;
    }
    std::vector<platform::Billboard> puffs() {
        std::vector<platform::Billboard> out;
        dust().addBillboards(out);
        return out;
    }
};

// At speed the wheels raise dust off the road, the colour of the land, and none on it; braking
// hard on the road skids and raises a little, fainter.
TEST_F(WheelTraces, DustRisesOffTheRoadAtSpeedAndOnTheRoadOnlyInASkid) {
    struct Case {
        float x;
        bool dusty;
    };
    for (const Case c : {Case{30.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.x);
        load(tracesScene(Vec3(c.x, 0.0f, -150.0f)));
        hold(1.0f, 0.0f, 150);
        ASSERT_GT(car().forwardSpeed(), 15.0f);
        if (!c.dusty) {
            EXPECT_EQ(dust().puffsShown(), 0u);
            continue;
        }
        const auto cloud = puffs();
        ASSERT_GT(cloud.size(), 10u);
        for (const auto& puff : cloud) {
            EXPECT_FALSE(puff.glows);
            EXPECT_LT(puff.position.z, object("Car").position().z) << "behind the car";
            EXPECT_LT(glm::length(puff.colour - sand), 0.25f) << "the land's colour";
        }
    }
    hold(0.0f, 1.0f, 15);
    const auto skid = puffs();
    ASSERT_GT(skid.size(), 0u);
    float densest = 0.0f;
    for (const auto& puff : skid) densest = std::max(densest, puff.alpha);
    EXPECT_LT(densest, 0.4f);
    EXPECT_LE(dust().puffsShown(), WheelDust::poolSize);
}

// Cruising leaves no mark and no squeal; braking hard lays marks under the wheels and squeals
// until the car stops; the marks go after their time, and however long the tyres skid the
// strips stay the pool made at the start.
TEST_F(WheelTraces, HardBrakingLaysFadingMarksFromAPoolThatNeverGrows) {
    load(tracesScene(Vec3(0.0f, 0.0f, -190.0f)));
    steps(1);
    EXPECT_EQ(stripObjects(), static_cast<int>(SkidMarks::poolSize));
    hold(1.0f, 0.0f, 150);
    EXPECT_EQ(marks().marksShown(), 0u);
    EXPECT_FALSE(squeal().playing());

    hold(0.0f, 1.0f, 20);
    EXPECT_GT(marks().marksShown(), 4u);
    EXPECT_TRUE(squeal().playing());
    for (auto& o : engine().objects()) {
        if (o->name() != SkidMarks::markName || !o->activeSelf()) continue;
        EXPECT_NEAR(o->position().y, 0.04f, 0.02f) << "flat on the ground";
        EXPECT_NEAR(std::abs(o->position().x), 0.9f, 0.1f) << "under a wheel";
    }
    hold(0.0f, 1.0f, 40);
    EXPECT_LT(std::abs(car().forwardSpeed()), 0.5f);
    EXPECT_FALSE(squeal().playing());

    marks().markSeconds = 60.0f;
    for (int stop = 0; stop < 12; ++stop) {
        hold(1.0f, 0.0f, 150);
        hold(0.0f, 1.0f, 40);
        EXPECT_LE(marks().marksShown(), SkidMarks::poolSize);
    }
    EXPECT_EQ(marks().marksShown(), SkidMarks::poolSize) << "the oldest gave way";
    EXPECT_EQ(stripObjects(), static_cast<int>(SkidMarks::poolSize));
    hold(0.0f, 0.0f, static_cast<int>(marks().markSeconds / platform::Engine::fixedStepSeconds));
    EXPECT_EQ(marks().marksShown(), 0u);
}

// Put away (the robot drives), the car's marks and dust go and its squeal stops.
TEST_F(WheelTraces, APutAwayCarLeavesNoTraces) {
    load(tracesScene(Vec3(30.0f, 0.0f, -150.0f)));
    hold(1.0f, 0.0f, 150);
    hold(0.0f, 1.0f, 15);
    ASSERT_GT(marks().marksShown(), 0u);
    ASSERT_TRUE(squeal().playing());
    object("Car").setActive(false);
    EXPECT_EQ(marks().marksShown(), 0u);
    EXPECT_EQ(dust().puffsShown(), 0u);
    EXPECT_FALSE(squeal().playing());
}

}  // namespace
}  // namespace physics_tests
