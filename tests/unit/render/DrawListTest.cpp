/*
 * Checks what is collected for a frame: the visible objects grouped into batches, the lamps, the
 * lighting, and the casters kept only for their shadows. One test plays a shipped level up to its
 * start; the others place a few boxes and lights around a camera at the origin, so each expected
 * result follows from simple distances. Every test collects a new list after arranging the scene,
 * because a list describes the moment it was collected.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/ShippedScenesTest.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PointLight.h"

namespace {

using platform::DrawList;
using platform::SceneObject;
using platform::Vec3;

class DrawListTest : public testing_support::ShippedScenesTest {
protected:
    // Compares addresses, so two objects with the same name or position are still told apart.
    static bool drawn(const DrawList& list, const SceneObject& object) {
        return std::find(list.drawnObjects.begin(), list.drawnObjects.end(), &object) !=
               list.drawnObjects.end();
    }
    // Where a world point lands on screen: x and y in -1..1 inside the view.
    static glm::vec3 onScreen(const DrawList& list, const Vec3& point) {
        // Dividing by w gives the screen position. For a point behind the camera w is negative and
        // the signs flip, so pass only points ahead of it.
        const glm::vec4 clip = list.camera.projection * list.camera.view * glm::vec4(point, 1.0f);
        return glm::vec3(clip) / clip.w;
    }
};

// The start of level 1 from the follow camera: the police car is drawn near the middle of the
// screen, and nothing of the next level (500 units away) is.
TEST_F(DrawListTest, LevelStartShowsThePoliceCarInTheMiddleOfTheView) {
    // The stored level has to be set before the scene opens, and the two clicks follow in the
    // order the screens appear.
    play("store set CurrentLevel int 1\nopen Gameplay\nframes 1\n"
         "click button:skipButtonScript.SkipButton\nclick button:GameplayScript.okBtnClicked\n"
         "wait 3.2\n");
    const DrawList list = platform::collectDrawList(engine(), 16.0f / 9.0f);
    ASSERT_TRUE(list.hasCamera);
    SceneObject* car = engine().findByName("Car");
    ASSERT_NE(car, nullptr);
    int carPieces = 0;
    for (const SceneObject* object : list.drawnObjects) {
        // Walks up the parents, so a wheel or light bar counts as a piece of the car however deep
        // it sits. The car occurs at most once in a chain, so an object adds at most one.
        for (auto* o = object; o; o = o->parent())
            if (o == car) ++carPieces;
        EXPECT_LT(std::abs(object->position().x), 300.0f) << object->name() << " of another level";
    }
    EXPECT_GE(carPieces, 6) << "body, light bar and four wheels";
    const glm::vec3 carOnScreen = onScreen(list, car->position());
    EXPECT_LT(std::abs(carOnScreen.x), 0.3f);
    EXPECT_LT(std::abs(carOnScreen.y), 0.8f);
    EXPECT_GT(carOnScreen.z, -1.0f);
    EXPECT_LT(carOnScreen.z, 1.0f);
    EXPECT_GT(list.objectCount, 20);
    // With 40 objects there must be fewer than 20 batches, so on average more than two objects
    // share each one.
    EXPECT_LT(list.batches.size(), static_cast<std::size_t>(list.objectCount) / 2)
        << "objects of one mesh and material share a draw";
}

// A small world in code: the camera at the origin looking along +z.
class DrawRulesTest : public DrawListTest {
protected:
    // The camera, far clip and two materials are common to the tests below, which add only the
    // objects they are about.
    DrawRulesTest() {
        auto& cameraObject = engine().createObject("Camera");
        cameraObject.setTag("MainCamera");
        camera = &engine().addComponent<platform::Camera>(cameraObject);
        camera->farClip = 200.0f;
        grey = &engine().addComponent<platform::Material>(engine().createObject("Grey"));
        red = &engine().addComponent<platform::Material>(engine().createObject("Red"));
    }
    // A null material is allowed here, and the mesh is given by name, so a test can make a box
    // that cannot be drawn.
    SceneObject& box(const std::string& name, Vec3 at, platform::Material* material,
                     const std::string& mesh = "cube", int layer = 0) {
        auto& object = engine().createObject(name);
        object.setPosition(at);
        object.setLayer(layer);
        auto& renderer = engine().addComponent<platform::MeshRenderer>(object);
        renderer.mesh = mesh;
        renderer.material = platform::Ref<platform::Material>(material);
        return object;
    }
    platform::Camera* camera = nullptr;
    platform::Material* grey = nullptr;
    platform::Material* red = nullptr;
};

TEST_F(DrawRulesTest, DrawsWhatIsInViewAndWithinReachInOneBatchPerMeshAndMaterial) {
    auto& ahead = box("Ahead", {0, 0, 10}, grey);
    auto& aheadToo = box("AheadToo", {2, 0, 12}, grey);
    auto& redAhead = box("RedAhead", {-2, 0, 12}, red);
    auto& behind = box("Behind", {0, 0, -10}, grey);
    // 250 lies past the far clip of 200.
    auto& beyondFar = box("BeyondFar", {0, 0, 250}, grey);
    auto& beyondLayer = box("BeyondLayer", {0, 0, 60}, grey, "cube", 12);
    auto& nearOnLayer = box("NearOnLayer", {0, 0, 20}, grey, "cube", 12);
    // This box and the next two stand exactly where Ahead does, so only the mesh, the material or
    // the active flag can explain their absence.
    auto& unknownMesh = box("UnknownMesh", {0, 0, 10}, grey, "teapot");
    auto& noMaterial = box("NoMaterial", {0, 0, 10}, nullptr);
    auto& hidden = box("Hidden", {0, 0, 10}, grey);
    hidden.setActive(false);
    // Layer 12 is cut at 30, well before the far clip: the box at 60 goes and the one at 20 stays.
    camera->layerCullDistances[12] = 30.0f;

    const DrawList list = platform::collectDrawList(engine(), 1.0f);
    for (auto* seen : {&ahead, &aheadToo, &redAhead, &nearOnLayer}) EXPECT_TRUE(drawn(list, *seen))
        << seen->name();
    for (auto* unseen : {&behind, &beyondFar, &beyondLayer, &unknownMesh, &noMaterial, &hidden})
        EXPECT_FALSE(drawn(list, *unseen)) << unseen->name();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].material, grey);
    // Ahead, AheadToo and NearOnLayer; a different layer does not split a batch.
    EXPECT_EQ(list.batches[0].models.size(), 3u);
    EXPECT_EQ(list.batches[1].material, red);
    // Column 3 of a model matrix holds its translation, here RedAhead's position.
    EXPECT_EQ(glm::vec3(list.batches[1].models[0][3]), Vec3(-2, 0, 12));
    // Past the fog's end nothing shows, so nothing there is drawn.
    auto& inFog = box("InFog", {0, 0, 120}, grey);
    // At 120 the box is inside the far clip of 200, so only the limit of 100 passed below can
    // remove it.
    EXPECT_TRUE(drawn(platform::collectDrawList(engine(), 1.0f), inFog));
    EXPECT_FALSE(drawn(platform::collectDrawList(engine(), 1.0f, nullptr, 100.0f), inFog));
    EXPECT_TRUE(drawn(platform::collectDrawList(engine(), 1.0f, nullptr, 100.0f), ahead));
}

// Levels side by side each have their own sun, lighting what is within its reach; a lamp
// lights the frame while its object is active and its light falls on something in view.
TEST_F(DrawRulesTest, EachLevelHasItsOwnSunAndActiveLampsLightTheFrame) {
    auto sunAt = [this](float x, Vec3 ambient) {
        auto& object = engine().createObject("Sun");
        object.setPosition({x, 0, 0});
        auto& sun = engine().addComponent<platform::DirectionalLight>(object);
        sun.reach = 100.0f;
        sun.ambient = ambient;
    };
    sunAt(0.0f, {0.1f, 0.2f, 0.3f});
    sunAt(500.0f, {0.3f, 0.2f, 0.1f});
    // About 36 units from the first sun and 480 from the second, with a reach of 100 each.
    EXPECT_EQ(platform::sceneLighting(engine(), {20, 5, 30}).ambient, Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(platform::sceneLighting(engine(), {450, 5, -30}).ambient, Vec3(0.3f, 0.2f, 0.1f));
    // Midway, 250 units from either sun, neither reaches, so the default ambient applies.
    EXPECT_EQ(platform::sceneLighting(engine(), {250, 5, 0}).ambient,
              platform::Lighting().ambient);

    auto lamp = [this](const std::string& name, Vec3 at) -> SceneObject& {
        auto& object = engine().createObject(name);
        object.setPosition(at);
        engine().addComponent<platform::PointLight>(object).range = 12.0f;
        return object;
    };
    lamp("Lit", {0, 6, 40});
    lamp("Off", {0, 6, 20}).setActive(false);
    // With a range of 12 its light ends around z = -18, still behind the camera.
    lamp("Behind", {0, 6, -30});
    // Its light starts around z = 248, past the far clip of 200.
    lamp("BeyondFar", {0, 6, 260});
    const DrawList list = platform::collectDrawList(engine(), 1.0f);
    ASSERT_EQ(list.lamps.size(), 1u);
    EXPECT_EQ(list.lamps[0].position, Vec3(0, 6, 40));
    EXPECT_EQ(list.lamps[0].range, 12.0f);
}

// A tower just behind the camera, with the sun behind it, shades the street ahead: it is kept
// for the shadow map without being drawn. With the sun ahead its shadow falls behind, and
// without shadows nothing out of view is kept.
TEST_F(DrawRulesTest, KeepsWhatIsOutOfViewButShadesTheView) {
    auto& tower = box("Tower", {0, 10, -4}, grey);
    auto& shed = box("Shed", {0, 0, -10}, grey);
    auto& street = box("Street", {0, 0, 10}, grey, "plane");
    auto& kerb = box("Kerb", {0, 0, -3}, grey, "plane");
    auto casting = [](const DrawList& list, const SceneObject& object) {
        // Casters are batched as bare matrices, so an object is recognised by its translation.
        // This works only while each box in the test has its own position.
        for (const auto& batch : list.offViewCasters)
            for (const auto& model : batch.models)
                if (Vec3(model[3]) == object.position()) return true;
        return false;
    };
    // The vector points towards the sun, up and behind, so light travels down and forward. From
    // the tower's centre at height 10 and z = -4 it reaches the ground at z = 6, in front of the
    // camera.
    const Vec3 sunBehind = glm::normalize(Vec3(0, 1, -1));
    const DrawList shaded = platform::collectDrawList(engine(), 1.0f, nullptr, 0.0f, sunBehind);
    EXPECT_TRUE(casting(shaded, tower));
    EXPECT_FALSE(drawn(shaded, tower));
    EXPECT_FALSE(casting(shaded, shed)) << "its shadow ends before the view begins";
    EXPECT_FALSE(casting(shaded, kerb)) << "flat meshes cast no shadow";
    EXPECT_TRUE(drawn(shaded, street));
    EXPECT_FALSE(casting(shaded, street)) << "drawn, so not kept twice";

    // Now light travels backwards, and the same point's shadow lands at z = -14, out of view.
    const Vec3 sunAhead = glm::normalize(Vec3(0, 1, 1));
    EXPECT_FALSE(
        casting(platform::collectDrawList(engine(), 1.0f, nullptr, 0.0f, sunAhead), tower));
    // No sun direction is passed, which turns the keeping of casters off.
    EXPECT_TRUE(platform::collectDrawList(engine(), 1.0f).offViewCasters.empty());
}

TEST_F(DrawRulesTest, SeesNothingWithoutAMainCamera) {
    box("Ahead", {0, 0, 10}, grey);
    // The box ahead would otherwise be drawn, so the empty list comes from the missing tag alone.
    camera->object().setTag("Untagged");
    const DrawList list = platform::collectDrawList(engine(), 1.0f);
    EXPECT_FALSE(list.hasCamera);
    EXPECT_EQ(list.objectCount, 0);
}

// The scene's x axis is the screen's right, as the scene data is written.
TEST_F(DrawRulesTest, TheRightOfTheSceneIsTheRightOfTheScreen) {
    const DrawList list = platform::collectDrawList(engine(), 1.0f);
    // In a right-handed view looking along +z, the right-hand side is -x, so a plain look-at
    // matrix would fail here; the view has to mirror an axis.
    EXPECT_GT(onScreen(list, {3, 0, 10}).x, 0.1f);
    EXPECT_GT(onScreen(list, {0, 3, 10}).y, 0.1f);
}

}  // namespace
