#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/packages/VehicleFollowCamera.h"

namespace game {

// The free-drive level controller: the garage vehicle chosen for play, one level object
// per level, pause and the end dialogs with their adverts.
class GameplayHandlerScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<GameplayHandlerScript>& c);

    platform::ObjectRef CompleteDialog;
    platform::ObjectRef failDia;
    platform::ObjectRef PauseDialog;
    std::vector<platform::ObjectRef> Vehicles;
    int currentVehicle = 0;
    platform::ObjectRef PlayerVehicle;
    platform::Ref<platform::VehicleFollowCamera> cam;
    std::vector<platform::ObjectRef> Levels;

    void start() override;

    void PauseBtnClicked();
    void ResumeBtnClicked();
    void RestartBtnClicked();
    void NextBtnClicked();
    void HomeBtnClicked();
    void completeAd();
    void completeDiaCall();
    void failAd();
    void failDiaCall();

private:
    void leaveLevel(const std::string& sceneName);
    // A level ends once: the first of the finish and a fall wins, later ones change nothing.
    bool claimOutcome();

    bool outcomeClaimed = false;
};

}  // namespace game
