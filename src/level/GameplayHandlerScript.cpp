/*
 * Runs a free-drive level from the stored selection to its end dialog. The stored vehicle and
 * level numbers become one active vehicle and one active level object; a finish or a fall then
 * claims the outcome, and the matching dialog follows two seconds later through a delayed call.
 * Nothing here clears the claim, so another try goes through a scene load. Pausing works through
 * the time scale.
 */
#include "level/GameplayHandlerScript.h"

#include "game/Adverts.h"
#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "game/SceneArrays.h"
#include "platform/ads/AdsFacade.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/CarController.h"
#include "platform/store/PreferenceStore.h"

namespace game {

void GameplayHandlerScript::describe(platform::ClassBuilder<GameplayHandlerScript>& c) {
    c.uses<platform::PreferenceStore>().uses<platform::AdsFacade>();
    c.field("CompleteDialog", &GameplayHandlerScript::CompleteDialog)
        .field("failDia", &GameplayHandlerScript::failDia)
        .field("PauseDialog", &GameplayHandlerScript::PauseDialog)
        .field("Vehicles", &GameplayHandlerScript::Vehicles)
        .field("currentVehicle", &GameplayHandlerScript::currentVehicle)
        .field("PlayerVehicle", &GameplayHandlerScript::PlayerVehicle)
        .field("cam", &GameplayHandlerScript::cam)
        .field("Levels", &GameplayHandlerScript::Levels)
        .op("PauseBtnClicked", &GameplayHandlerScript::PauseBtnClicked)
        .op("ResumeBtnClicked", &GameplayHandlerScript::ResumeBtnClicked)
        .op("RestartBtnClicked", &GameplayHandlerScript::RestartBtnClicked)
        .op("NextBtnClicked", &GameplayHandlerScript::NextBtnClicked)
        .op("HomeBtnClicked", &GameplayHandlerScript::HomeBtnClicked)
        .op("completeAd", &GameplayHandlerScript::completeAd)
        .op("completeDiaCall", &GameplayHandlerScript::completeDiaCall)
        .op("failAd", &GameplayHandlerScript::failAd)
        .op("failDiaCall", &GameplayHandlerScript::failDiaCall);
}

void GameplayHandlerScript::start() {
    // A "SelectedBus" never written (0) drives vehicle 1.
    currentVehicle = playableVehicle(store().getInt(keys::SelectedBus, 0));
    // Vehicle numbers count from 1 and the list from 0, so vehicle 3 is entry 2. A number without
    // an entry leaves PlayerVehicle empty, and the camera then keeps the target it had.
    const auto* vehicle = entryAt(Vehicles, currentVehicle - 1);
    PlayerVehicle = vehicle ? *vehicle : platform::ObjectRef();
    platform::setActive(PlayerVehicle, true);
    if (auto* camera = cam.get(); camera && PlayerVehicle)
        camera->target = PlayerVehicle->getComponent<platform::CarController>();
    const int level = playableLevel(store().getInt(keys::CurrentLevel, 1));
    // The whole list goes off before the one entry goes on; the other order would switch the
    // chosen level off again.
    setAllActive(Levels, false);
    setEntryActive(Levels, level - 1, true);
}

void GameplayHandlerScript::PauseBtnClicked() {
    showInterstitialIfAvailable(ads());
    setTimeScale(0.0f);
    platform::setActive(PauseDialog, true);
}

void GameplayHandlerScript::ResumeBtnClicked() {
    setTimeScale(1.0f);
    platform::setActive(PauseDialog, false);
}

void GameplayHandlerScript::leaveLevel(const std::string& sceneName) {
    // A level can be left from the pause dialog, where the time scale is 0.
    setTimeScale(1.0f);
    loadScene(sceneName);
}

// Free drive never advances "CurrentLevel": next replays the level just won.
// The free drive is a scene of its own: restart and next play it again, not the missions.
void GameplayHandlerScript::RestartBtnClicked() { leaveLevel(engine().sceneName()); }

void GameplayHandlerScript::NextBtnClicked() { leaveLevel(engine().sceneName()); }

void GameplayHandlerScript::HomeBtnClicked() { leaveLevel("MainMenu"); }

// A second call gets false even for the same outcome, so a repeated finish cannot queue a second
// dialog.
bool GameplayHandlerScript::claimOutcome() {
    if (outcomeClaimed) return false;
    outcomeClaimed = true;
    return true;
}

void GameplayHandlerScript::completeAd() {
    if (!claimOutcome()) return;
    // Queued whether or not an advert is available, so the dialog does not depend on one.
    invoke(&GameplayHandlerScript::completeDiaCall, 2.0);
    showInterstitialIfAvailable(ads());
}

void GameplayHandlerScript::completeDiaCall() {
    // The unlock is written together with the dialog, two seconds after the claim.
    unlockAfterWin(store(), playableLevel(store().getInt(keys::CurrentLevel, 1)));
    platform::setActive(CompleteDialog, true);
}

// Shares its claim with completeAd: a fall after the finish is ignored, and so is a finish after a
// fall.
void GameplayHandlerScript::failAd() {
    if (!claimOutcome()) return;
    invoke(&GameplayHandlerScript::failDiaCall, 2.0);
    showInterstitialIfAvailable(ads());
}

void GameplayHandlerScript::failDiaCall() { platform::setActive(failDia, true); }

}  // namespace game
