#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/UIText.h"

namespace game {

// The screen after the last mission is won: the run's kills and time, then the main menu.
// The run is this start of the game: every level played since, won or lost.
class AllMissionsCompleteScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<AllMissionsCompleteScript>& c);
    static void resetStatics();

    // The run so far, counted as each level is left.
    static inline int runKills = 0;
    static inline float runSeconds = 0.0f;

    platform::Ref<platform::UIText> KillsText;
    platform::Ref<platform::UIText> TimeText;

    static void countLevel(int kills, float seconds);
    void Show();
    void MainMenuBtnClicked();
};

}  // namespace game
