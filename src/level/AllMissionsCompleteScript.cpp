/*
 * Keeps running totals of kills and play time across levels and shows them on an end screen. The
 * totals are static, so they belong to no single screen object; GameplayScript adds to them
 * through countLevel as a level is left, and calls Show once the last mission is won.
 */
#include "level/AllMissionsCompleteScript.h"

#include "level/GameplayScript.h"
#include "platform/core/ClassBuilder.h"

namespace game {

void AllMissionsCompleteScript::describe(platform::ClassBuilder<AllMissionsCompleteScript>& c) {
    c.field("KillsText", &AllMissionsCompleteScript::KillsText)
        .field("TimeText", &AllMissionsCompleteScript::TimeText)
        .op("Show", &AllMissionsCompleteScript::Show)
        .op("MainMenuBtnClicked", &AllMissionsCompleteScript::MainMenuBtnClicked)
        .staticField("runKills", &AllMissionsCompleteScript::runKills)
        .staticField("runSeconds", &AllMissionsCompleteScript::runSeconds)
        .resetStatics(&AllMissionsCompleteScript::resetStatics);
}

void AllMissionsCompleteScript::resetStatics() {
    runKills = 0;
    runSeconds = 0.0f;
}

void AllMissionsCompleteScript::countLevel(int kills, float seconds) {
    runKills += kills;
    runSeconds += seconds;
}

void AllMissionsCompleteScript::Show() {
    if (auto* text = KillsText.get()) text->text = std::to_string(runKills) + " kills";
    if (auto* text = TimeText.get())
        text->text = "Time " + GameplayScript::ToMinuteSeconds(runSeconds);
    // Activated last, so the screen appears with its texts already filled.
    gameObject().setActive(true);
}

// Leaves the totals as they are: going back to the menu does not begin a new run.
void AllMissionsCompleteScript::MainMenuBtnClicked() {
    setTimeScale(1.0f);
    loadScene("MainMenu");
}

}  // namespace game
