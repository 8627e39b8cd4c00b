#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/packages/MinimapOverlay.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/physics/KinematicHold.h"
#include "platform/render/Material.h"
#include "platform/ui/UIText.h"

namespace game {

// The level's root: sets the level up when the gameplay scene is created, turns its
// enemies on when the intro is over, and holds the references to the player's bodies.
class SceneManagerG : public platform::Behaviour {
public:
    enum class Mode { TestMode = 1, BuildMode = 2 };

    static void describe(platform::ClassBuilder<SceneManagerG>& c);
    static void resetStatics();

    static inline platform::Ref<SceneManagerG> MyManager;

    Mode mode = Mode::BuildMode;
    platform::Ref<platform::MinimapOverlay> MapController;
    int TestingLevelNo = 0;
    int TestingCarNo = 0;
    std::vector<int> LevelsEnemy;
    std::vector<platform::ObjectRef> levels;
    std::vector<platform::ObjectRef> levelsSoldier;
    std::vector<platform::Pose> spawnP;
    platform::ObjectRef Player;
    platform::Ref<platform::UIText> levelText;
    platform::ObjectRef activeCar;
    platform::ObjectRef Robo;
    int levelNo = 0;
    int currentVehicle = 0;
    platform::ObjectRef RocketBtn;
    std::vector<platform::Ref<platform::Material>> MaterialCar;
    std::vector<std::string> TextureCar1;
    std::vector<std::string> TextureCar2;
    std::vector<std::string> TextureCar3;
    std::vector<platform::Ref<platform::Material>> MaterialRobo;
    std::vector<std::string> TextureRobo1;
    std::vector<std::string> TextureRobo2;
    std::vector<std::string> TextureRobo3;

    void awake() override;

    void LevelOn();
    void _MapController();

    // Gun buttons: a press is refused once the level has ended, a release always passes.
    void FireDown(platform::ProjectileLauncher* FireScript);
    void FireUp(platform::ProjectileLauncher* FireScript);
    void FireDown1(platform::ProjectileLauncher* FireScript);
    void FireUp1(platform::ProjectileLauncher* FireScript);
    void RocketFireDown();

private:
    platform::Sequence RocketOff();
    void readProgress();
    void placePlayer();
    void TextureHandler();
    void setCullDistances();

    bool levelTurnedOn = false;
    std::deque<platform::KinematicHold::Ticket> rocketHolds;  // oldest attack first
};

}  // namespace game
