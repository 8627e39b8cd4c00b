/*
 * Runs the countdown as a chain of timed calls, started by Cam1Active. Steps 1, 2 and 3 begin at
 * 0, 1 and 2 seconds, each scheduling what follows it, and at 3 seconds the last camera and text
 * go off while the sound and the game buttons come on. HideCams serves both as the reset before
 * each step and as the end of the last one.
 */
#include "flow/StartSceneHandler.h"

#include "game/SceneArrays.h"
#include "level/GameplayScript.h"
#include "level/LevelLookup.h"
#include "platform/core/ClassBuilder.h"

namespace game {

void StartSceneHandler::describe(platform::ClassBuilder<StartSceneHandler>& c) {
    c.field("Cams", &StartSceneHandler::Cams)
        .field("Text321", &StartSceneHandler::Text321)
        .field("BGImage", &StartSceneHandler::BGImage)
        .field("Sounds", &StartSceneHandler::Sounds)
        .op("Cam1Active", &StartSceneHandler::Cam1Active)
        .op("Cam2Active", &StartSceneHandler::Cam2Active)
        .op("Cam3Active", &StartSceneHandler::Cam3Active)
        .op("HideCams", &StartSceneHandler::HideCams)
        .op("SoundGPON", &StartSceneHandler::SoundGPON)
        .op("OnButtons", &StartSceneHandler::OnButtons);
}

// The two lists are offset by one: step 1 turns on Cams entry 1 and Text321 entry 0. Entry 0 of
// Cams is therefore switched off by the countdown but never on.
void StartSceneHandler::showStep(int step) {
    HideCams();
    setEntryActive(Cams, step, true);
    setEntryActive(Text321, step - 1, true);
}

void StartSceneHandler::Cam1Active() {
    showStep(1);
    invoke(&StartSceneHandler::Cam2Active, 1.0);
}

void StartSceneHandler::Cam2Active() {
    showStep(2);
    invoke(&StartSceneHandler::Cam3Active, 1.0);
}

void StartSceneHandler::Cam3Active() {
    showStep(3);
    platform::setActive(BGImage, false);
    setEntryActive(Sounds, 0, false);
    // These three share one delay and touch different objects, so none relies on another having
    // run first.
    invoke(&StartSceneHandler::SoundGPON, 1.0);
    invoke(&StartSceneHandler::HideCams, 1.0);
    invoke(&StartSceneHandler::OnButtons, 1.0);
}

void StartSceneHandler::HideCams() {
    setAllActive(Cams, false);
    setAllActive(Text321, false);
}

void StartSceneHandler::SoundGPON() { setEntryActive(Sounds, 1, true); }

void StartSceneHandler::OnButtons() {
    // Without a mission controller in the scene the countdown ends with no buttons shown.
    if (auto* gameplay = missionController(engine())) gameplay->ShowGameButtons();
}

}  // namespace game
