#pragma once
#include <string>
#include <vector>

#include "level/AllMissionsCompleteScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Binding.h"
#include "platform/ui/UIText.h"

namespace game {

// The mission controller of the gameplay scene. Mission side: kill count, placed and
// spawned enemies, the win. Outcome side: the end sequences, dialogs, pause and rewards.
class GameplayScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<GameplayScript>& c);
    static void resetStatics();
    // Whole seconds as "M : SS" ("2 : 05" for 125.7).
    static std::string ToMinuteSeconds(float seconds);

    static inline platform::Ref<GameplayScript> MyGameplay;
    static inline bool isGameStarted = false;
    static inline bool isGameComplete = false;
    static inline int EnemyKill = 0;

    // Mission side.
    std::vector<platform::ObjectRef> GameButtons;
    platform::ObjectRef CarControl;
    platform::ObjectRef RoboControl;
    platform::Ref<platform::UIText> KillText;
    int TotalEnemy = 0;
    int LevelsAi = 0;
    int InstaniateAi = 0;
    int levelNo = 0;
    std::string AIPrefab1;
    std::string AIPrefab2;
    platform::ObjectRef Player;
    int Identification = 0;
    std::vector<int> levelTime;
    platform::Ref<platform::UIText> TimeText;
    int LevelTime = 0;
    float currentTime = 0.0f;

    // Outcome side.
    platform::ObjectRef plzwait;
    platform::ObjectRef doubleUp;
    platform::Ref<platform::UIText> rewardText;
    platform::ObjectRef objectiveDia;
    platform::ObjectRef GameCompleteDialog;
    platform::ObjectRef GameFailDialog;
    platform::ObjectRef pauseDia;
    // Shown by Next or Restart once the last mission is won.
    platform::Ref<AllMissionsCompleteScript> allMissionsComplete;
    // What a watched revive video brings back after a loss (the player's bodies).
    std::vector<platform::Binding> onRevived;

    void start() override;

    void EnemyCount();
    void countchkpoint();
    void AiLevels();
    void AiInsta();
    void HideControl();
    void HideGameButtons();
    void ShowGameButtons();

    // The level's one outcome: its first end event claims it at once (the winning kill, the
    // finish trigger, a reported loss); later end events change nothing.
    enum class Outcome { none, won, lost };
    // True when the level's outcome is CLAIMED, by this call or an earlier one.
    bool claimOutcome(Outcome claimed);
    bool hasOutcome() const { return outcome != Outcome::none; }

    void GameFailforAdsCalling();
    // A watched revive video after a loss: the level goes on; false when it was not lost.
    bool ReviveLevel();
    void GameCompleteforAdsCalling();
    void PleaseWaitImage();
    void ShowGameOver();
    void ShowGameComplete();
    void AdsCalling();
    void PauseBtnClicked();
    void resumeBtnClicked();
    void okBtnClicked();
    void RestartBtnClicked();
    void NextBtnClicked();
    void HomeBtnClicked();
    void VideoButtonClicked();
    void CompleteMethod(bool completed);

private:
    platform::SceneObject* enemyGroup() const;
    void showKills(int kills);
    // The end sequence of the claimed outcome runs once; an end event with no claim yet
    // claims here.
    bool beginEndSequence(Outcome wanted);
    void startEndSequence(const char* bannerName, void (GameplayScript::*dialogStep)());
    void leaveLevel(const std::string& sceneName);
    // Next and Restart after the last mission is won end the missions instead of replaying it.
    bool showEnding();
    // The level's kills and play time go into the run's, once, as the level is left.
    void countIntoRun();

    Outcome outcome = Outcome::none;
    bool endSequenceStarted = false;
    double playStartedAt = -1.0;  // game time of the objective's OK
    double playEndedAt = -1.0;    // when the outcome was claimed
    bool countedIntoRun = false;
};

}  // namespace game
