#include "WorldFixture.h"
#include "platform/render/MeshRenderer.h"
#include "world/TargetScript.h"

using nlohmann::json;
namespace ts = testing_support;

namespace {

constexpr int paintId = 1;
constexpr int flashId = 2;

class EnemyHitFlashTest : public ts::WorldFixture {
protected:
    // An enemy of two meshes, one on a child, with the flash on it.
    void SetUp() override {
        WorldFixture::SetUp();
        auto mesh = [](int material) {
            return ts::component("MeshRenderer", {{"material", {{"ref", material}}}});
        };
        json enemy = ts::sceneObject(
            3, "Enemy",
            {mesh(paintId), ts::component("TargetScript", {{"health", 100}}),
             ts::component("EnemyHitFlash",
                           {{"material", {{"ref", flashId}}}, {"flashSeconds", 0.1}})},
            json::array({ts::sceneObject(4, "Head", {mesh(paintId)})}));
        load(json::array({ts::sceneObject(paintId, "Paint", {ts::component("Material")}),
                          ts::sceneObject(flashId, "Flash", {ts::component("Material")}),
                          placed(enemy, platform::Vec3(0), 10, "Enemy")}));
        frames(1);
    }
    // Which material each of the enemy's meshes wears.
    std::vector<platform::Material*> worn() {
        return {component<platform::MeshRenderer>("Enemy").material.get(),
                component<platform::MeshRenderer>("Head").material.get()};
    }
    platform::Material* paint() { return &component<platform::Material>("Paint"); }
    platform::Material* flash() { return &component<platform::Material>("Flash"); }
};

// A hit lights every mesh of the enemy for a moment, then each wears its own paint again; a
// second hit while it shows keeps it lit.
TEST_F(EnemyHitFlashTest, AHitLightsEveryMeshForAMoment) {
    using Worn = std::vector<platform::Material*>;
    frames(5);
    EXPECT_EQ(worn(), (Worn{paint(), paint()})) << "no hit, no flash";
    component<game::TargetScript>("Enemy").Damage(10.0f);
    frames(1);
    EXPECT_EQ(worn(), (Worn{flash(), flash()}));
    seconds(0.06);
    component<game::TargetScript>("Enemy").Damage(10.0f);
    seconds(0.06);
    EXPECT_EQ(worn(), (Worn{flash(), flash()})) << "the second hit holds it";
    seconds(0.1);
    EXPECT_EQ(worn(), (Worn{paint(), paint()}));

    component<game::TargetScript>("Enemy").Damage(10.0f);
    frames(1);
    object("Enemy").setActive(false);
    EXPECT_EQ(worn(), (Worn{paint(), paint()})) << "put away, it wears its own";
}

}  // namespace
