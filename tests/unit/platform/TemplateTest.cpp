/*
 * Builds a scene and a template that share ids, then places copies of the template through the
 * engine. The fixture writes the template before it loads the scene, and the tests reach both
 * through the same engine. They check where copies and their children land, which objects their
 * references resolve to, and what a failed load leaves behind.
 */
#include <fstream>

#include "PlatformFixture.h"

namespace platform_tests {
namespace {

using platform::Quat;
using platform::Vec3;

void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << " " << actual.y << " " << actual.z;
}

void expectSameRotation(const Quat& actual, const Quat& expected) {
    // A quaternion and its negation describe the same rotation and give a dot product of -1, so
    // the sign is dropped. Both arguments must have unit length for 1 to mean equal.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

class LoaderTemplates : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The template reuses the scene's ids: ids belong to their own file.
        json car = probeObject(1, "Car", "car");
        // Id 2 is the Wheel in this template but Marker in the scene loaded below, so resolving
        // the reference against the wrong file would pick Marker.
        car["components"][0]["other"] = 2;
        car["children"] = json::array({{{"id", 2}, {"name", "Wheel"}, {"position", {1, 0, 0}}}});
        assets.writeTemplate("Car", car);
        load(json::array(
            {sceneObject(1, "Ground", json::array(), {probeObject(2, "Marker", "marker")})}));
    }
    platform::SceneObject& copy(const Vec3& position, const Quat& rotation) {
        platform::SceneObject* root = engine().instantiate("Car", position, rotation);
        // ASSERT macros need a void function, so a null result is thrown instead; gtest reports
        // the exception as a failure of the running test.
        if (!root) throw std::runtime_error("the template did not load");
        return *root;
    }
};

TEST_F(LoaderTemplates, CopiesSitAtTheTopLevelWithTheirOwnObjectsAfterTheScene) {
    const Quat turned = platform::rotationFromEulerDegrees(Vec3(0, 90, 0));
    platform::SceneObject& first = copy(Vec3(1, 2, 3), turned);
    platform::SceneObject& second = copy(Vec3(-4, 0, 0), platform::identityRotation());

    EXPECT_EQ(first.parent(), nullptr);
    expectNear(first.position(), Vec3(1, 2, 3));
    expectSameRotation(first.rotation(), turned);
    expectNear(first.child(0)->position(), Vec3(1, 2, 3) + turned * Vec3(1, 0, 0));
    expectNear(second.child(0)->position(), Vec3(-3, 0, 0));

    // Each copy's reference points at its own wheel, never at the scene or the other copy.
    EXPECT_EQ(first.getComponent<Probe>()->other.get(), first.child(0));
    EXPECT_EQ(second.getComponent<Probe>()->other.get(), second.child(0));
    EXPECT_NE(first.child(0), second.child(0));

    const auto& objects = engine().objects();
    // Ground, Marker, then a car and a wheel for each copy: 2 + 2 + 2. It is an ASSERT because the
    // indexing below needs all six.
    ASSERT_EQ(objects.size(), 6u);
    EXPECT_EQ(objects[2].get(), &first);
    EXPECT_EQ(objects[5].get(), second.child(0));
    EXPECT_GT(first.order(), object("Marker").order());
    EXPECT_GT(second.order(), first.child(0)->order());
    EXPECT_EQ(journalCount("car:enable"), 2);
}

TEST_F(LoaderTemplates, ARotationGivenAsRawComponentsBecomesAUnitRotation) {
    // The length is the square root of 1 + 180 * 180, about 180, so using it unnormalised would
    // throw the wheel far from the car.
    const Quat raw(1.0f, 0.0f, -180.0f, 0.0f);  // (x, y, z, w) = (0, -180, 0, 1)
    platform::SceneObject& car = copy(Vec3(0), raw);
    EXPECT_NEAR(glm::length(car.rotation()), 1.0f, 1e-5f);
    expectSameRotation(car.rotation(), glm::normalize(raw));
    // A unit rotation keeps distances: the wheel stays one unit from the car.
    EXPECT_NEAR(glm::distance(car.child(0)->position(), car.position()), 1.0f, 1e-4f);
}

TEST_F(LoaderTemplates, ATemplateThatDoesNotLoadGivesNoneAndOneLogLine) {
    // The temporary stream closes at the end of the statement, so the truncated JSON is on disk
    // before the loop reads it.
    std::ofstream(assets.dir() / "templates" / "Broken.json") << "{\"name\": ";
    // 1e999 is well-formed JSON but too large for a double.
    std::ofstream(assets.dir() / "templates" / "Huge.json") << "{\"position\": [1e999, 0, 0]}";
    assets.writeTemplate("Strange", sceneObject(1, "Strange", {ts::component("Hoverboard")}));
    const std::size_t objectCount = engine().objects().size();
    for (const char* name : {"Missing", "Broken", "Huge", "Strange"}) {
        SCOPED_TRACE(name);
        const std::size_t lines = log.lines().size();
        EXPECT_EQ(engine().instantiate(name, Vec3(0), platform::identityRotation()), nullptr);
        ASSERT_EQ(log.lines().size(), lines + 1);
        EXPECT_NE(log.lines().back().find(name), std::string::npos) << log.lines().back();
        // A failed load must not leave a partly built object in the scene.
        EXPECT_EQ(engine().objects().size(), objectCount);
    }
}

}  // namespace
}  // namespace platform_tests
