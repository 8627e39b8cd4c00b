/*
 * Runs the mission side of a level: it sets the kill target, releases enemies and declares the
 * win. EnemyCount loads the level's figures and has to run before the first countchkpoint, which
 * compares the kills with that target. Each countchkpoint call is one kill: it releases a placed
 * enemy, schedules a spawned one and checks for the win. The outcome claimed by the win is shared
 * with the end sequences in GameplayScriptOutcome.cpp.
 */
#include "level/GameplayScript.h"

#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "game/SceneArrays.h"
#include "garage/WheelRotateScript1.h"
#include "level/SceneManagerG.h"
#include "platform/ads/AdsFacade.h"
#include "platform/core/ClassBuilder.h"
#include "platform/store/PreferenceStore.h"

namespace game {

void GameplayScript::describe(platform::ClassBuilder<GameplayScript>& c) {
    c.uses<platform::PreferenceStore>().uses<platform::AdsFacade>();
    c.field("GameButtons", &GameplayScript::GameButtons)
        .field("CarControl", &GameplayScript::CarControl)
        .field("RoboControl", &GameplayScript::RoboControl)
        .field("KillText", &GameplayScript::KillText)
        .field("TotalEnemy", &GameplayScript::TotalEnemy)
        .field("LevelsAi", &GameplayScript::LevelsAi)
        .field("InstaniateAi", &GameplayScript::InstaniateAi)
        .field("levelNo", &GameplayScript::levelNo)
        .field("AIPrefab1", &GameplayScript::AIPrefab1)
        .field("AIPrefab2", &GameplayScript::AIPrefab2)
        .field("Player", &GameplayScript::Player)
        .field("Identification", &GameplayScript::Identification)
        .field("levelTime", &GameplayScript::levelTime)
        .field("TimeText", &GameplayScript::TimeText)
        .field("LevelTime", &GameplayScript::LevelTime)
        .field("currentTime", &GameplayScript::currentTime)
        .field("plzwait", &GameplayScript::plzwait)
        .field("doubleUp", &GameplayScript::doubleUp)
        .field("rewardText", &GameplayScript::rewardText)
        .field("objectiveDia", &GameplayScript::objectiveDia)
        .field("GameCompleteDialog", &GameplayScript::GameCompleteDialog)
        .field("GameFailDialog", &GameplayScript::GameFailDialog)
        .field("pauseDia", &GameplayScript::pauseDia)
        .field("onRevived", &GameplayScript::onRevived)
        .field("allMissionsComplete", &GameplayScript::allMissionsComplete)
        .op("EnemyCount", &GameplayScript::EnemyCount)
        .op("countchkpoint", &GameplayScript::countchkpoint)
        .op("AiLevels", &GameplayScript::AiLevels)
        .op("AiInsta", &GameplayScript::AiInsta)
        .op("HideControl", &GameplayScript::HideControl)
        .op("HideGameButtons", &GameplayScript::HideGameButtons)
        .op("ShowGameButtons", &GameplayScript::ShowGameButtons)
        .op("GameFailforAdsCalling", &GameplayScript::GameFailforAdsCalling)
        .op("GameCompleteforAdsCalling", &GameplayScript::GameCompleteforAdsCalling)
        .op("PleaseWaitImage", &GameplayScript::PleaseWaitImage)
        .op("ShowGameOver", &GameplayScript::ShowGameOver)
        .op("ShowGameComplete", &GameplayScript::ShowGameComplete)
        .op("AdsCalling", &GameplayScript::AdsCalling)
        .op("PauseBtnClicked", &GameplayScript::PauseBtnClicked)
        .op("resumeBtnClicked", &GameplayScript::resumeBtnClicked)
        .op("okBtnClicked", &GameplayScript::okBtnClicked)
        .op("RestartBtnClicked", &GameplayScript::RestartBtnClicked)
        .op("NextBtnClicked", &GameplayScript::NextBtnClicked)
        .op("HomeBtnClicked", &GameplayScript::HomeBtnClicked)
        .op("VideoButtonClicked", &GameplayScript::VideoButtonClicked)
        .op("CompleteMethod", &GameplayScript::CompleteMethod)
        .staticField("MyGameplay", &GameplayScript::MyGameplay)
        .staticField("isGameStarted", &GameplayScript::isGameStarted)
        .staticField("isGameComplete", &GameplayScript::isGameComplete)
        .staticField("EnemyKill", &GameplayScript::EnemyKill)
        .resetStatics(&GameplayScript::resetStatics);
}

void GameplayScript::resetStatics() {
    MyGameplay = {};
    isGameStarted = false;
    isGameComplete = false;
    EnemyKill = 0;
}

std::string GameplayScript::ToMinuteSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int minutes = whole / 60;
    const int rest = whole % 60;
    // A single digit gets a leading zero: 65.9 gives 1 minute and 5 seconds, "1 : 05". Hours are
    // not split off, so 3700 gives "61 : 40".
    return std::to_string(minutes) + (rest > 9 ? " : " : " : 0") + std::to_string(rest);
}

void GameplayScript::start() {
    MyGameplay = this;
    WheelRotateScript1::isrotate = true;
    // Both flags are static and may still hold the previous level's values. Play itself begins
    // later, when okBtnClicked sets isGameStarted.
    isGameStarted = false;
    isGameComplete = false;
    HideGameButtons();
    platform::setActive(doubleUp, false);
}

// Looked up afresh on each call; null without a manager, without an entry for the level, or when
// that entry is empty. Level 4 is entry 3.
platform::SceneObject* GameplayScript::enemyGroup() const {
    auto* manager = SceneManagerG::MyManager.get();
    if (!manager) return nullptr;
    const auto* group = entryAt(manager->levels, levelNo - 1);
    return group ? group->get() : nullptr;
}

void GameplayScript::showKills(int kills) {
    if (auto* text = KillText.get())
        text->text = std::to_string(kills) + "/" + std::to_string(TotalEnemy);
}

void GameplayScript::EnemyCount() {
    EnemyKill = 0;
    levelNo = playableLevel(store().getInt(keys::CurrentLevel, 1));
    // A level without an entry leaves LevelTime and currentTime as they were; TotalEnemy below is
    // treated the same way.
    if (const auto* seconds = entryAt(levelTime, levelNo - 1)) {
        LevelTime = *seconds;
        currentTime = static_cast<float>(*seconds);
    }
    auto* manager = SceneManagerG::MyManager.get();
    if (manager)
        if (const auto* kills = entryAt(manager->LevelsEnemy, levelNo - 1)) TotalEnemy = *kills;
    // Counted before AiLevels detaches the first enemy. Counted afterwards, LevelsAi would be one
    // short and one enemy too many would be spawned.
    if (auto* group = enemyGroup()) LevelsAi = static_cast<int>(group->childCount());
    if (manager) Player = manager->activeCar;
    // Placed enemies cover part of the target and spawning covers the rest: 10 to kill with 6
    // placed leaves 4. If more are placed than needed, the result is negative and AiInsta spawns
    // nothing.
    InstaniateAi = TotalEnemy - LevelsAi;
    AiLevels();
    invoke(&GameplayScript::AiInsta, 15.0);
    log("Total" + std::to_string(TotalEnemy) + "LevelAi" + std::to_string(LevelsAi) + "InstaAI" +
        std::to_string(InstaniateAi));
    showKills(0);
}

// Releases one placed enemy per call. With 6 placed, EnemyCount releases the first and the next
// five kills the others; later calls find the group empty and return.
void GameplayScript::AiLevels() {
    auto* group = enemyGroup();
    if (!group || group->childCount() == 0) return;
    // Detached, so the next release finds the next placed enemy first.
    platform::SceneObject* enemy = group->child(0);
    enemy->setActive(true);
    enemy->setParent(nullptr);
}

void GameplayScript::AiInsta() {
    if (InstaniateAi <= 0) return;
    auto* player = Player.get();
    // Returning here leaves InstaniateAi untouched, so the enemy is not lost: a later call can
    // still spawn it.
    if (!player) return;
    // Identification goes up with each spawn, so the prefabs alternate: 0 takes AIPrefab2, 1 takes
    // AIPrefab1, 2 takes AIPrefab2 again.
    const std::string& prefab = Identification % 2 != 0 ? AIPrefab1 : AIPrefab2;
    // The offset is in world axes, not turned with the player: from (5, 0, 20) the enemy appears
    // at (5, 10, 30) whichever way the player faces.
    const platform::Vec3 position = player->position() + platform::Vec3(0.0f, 10.0f, 10.0f);
    // Raw components with y forced to -180; the engine normalises them to a unit rotation,
    // close to a half turn about the vertical axis.
    const platform::Quat facing = player->rotation();
    engine().instantiate(prefab, position, platform::Quat(facing.w, facing.x, -180.0f, facing.z));
    --InstaniateAi;
    ++Identification;
}

void GameplayScript::countchkpoint() {
    ++EnemyKill;
    showKills(EnemyKill);
    AiLevels();
    // Queued on every kill, even when none are left to spawn; AiInsta checks the remaining number
    // when it runs.
    invoke(&GameplayScript::AiInsta, 10.0);
    // Kills after the winning one count, but the win is declared once; it stands against any
    // loss in the three seconds before its sequence.
    if (EnemyKill < TotalEnemy || hasOutcome()) return;
    // The result can be ignored, because the check above has established that no outcome is
    // claimed yet.
    claimOutcome(Outcome::won);
    isGameComplete = true;
    HideControl();
    HideGameButtons();
    // The finish trigger may start the same sequence within these three seconds; beginEndSequence
    // lets just the first call through.
    invoke(&GameplayScript::GameCompleteforAdsCalling, 3.0);
}

void GameplayScript::HideControl() {
    platform::setActive(CarControl, false);
    platform::setActive(RoboControl, false);
}

void GameplayScript::HideGameButtons() { setAllActive(GameButtons, false); }

void GameplayScript::ShowGameButtons() { setAllActive(GameButtons, true); }

}  // namespace game
