#include "GameplaySceneFixture.h"
#include "level/LevelLookup.h"

using game::GameplayScript;
using game::levelManager;
using game::missionController;
using testing_support::GameplaySceneFixture;

namespace {

class LevelLookupTest : public GameplaySceneFixture {};

TEST_F(LevelLookupTest, RegisteredInstanceElseTheFirstActiveOneByType) {
    loadGameplay();
    // The root registers at its creation, the controller only at its start-up: until then
    // the controller is found by type.
    EXPECT_EQ(levelManager(engine()), &manager());
    ASSERT_FALSE(GameplayScript::MyGameplay);
    EXPECT_EQ(missionController(engine()), &gameplay());

    frames(1);
    ASSERT_EQ(GameplayScript::MyGameplay.get(), &gameplay());
    EXPECT_EQ(missionController(engine()), &gameplay());

    // A scene without them finds neither, though the statics once held the old ones.
    load(nlohmann::json::array({testing_support::sceneObject(1, "Empty")}));
    EXPECT_EQ(levelManager(engine()), nullptr);
    EXPECT_EQ(missionController(engine()), nullptr);
}

}  // namespace
