// The outcome side of GameplayScript: end sequences, dialogs, pause, leaving, rewards.
#include <cstdint>

#include "game/Adverts.h"
#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "level/GameplayScript.h"
#include "level/LevelLookup.h"
#include "level/SceneManagerG.h"
#include "platform/ads/AdsFacade.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UIImage.h"

namespace game {

namespace {

// Null both when no object has the name and when the object lacks a T, so callers need a single
// check.
template <class T>
T* namedComponent(const platform::Engine& engine, const std::string& name) {
    auto* object = engine.findByName(name);
    return object ? object->getComponent<T>() : nullptr;
}

void setImageEnabled(const platform::Engine& engine, const std::string& name, bool enabled) {
    if (auto* image = namedComponent<platform::UIImage>(engine, name)) image->setEnabled(enabled);
}

// The gameplay music gives way to the outcome's own sound.
void playOutcomeSound(const platform::Engine& engine, const std::string& name) {
    if (auto* music = namedComponent<platform::AudioSource>(engine, "GPSound")) music->Stop();
    if (auto* sound = namedComponent<platform::AudioSource>(engine, name)) sound->Play();
}

}  // namespace

// Asking again for the outcome already held succeeds, which lets a delayed sequence pass on a
// claim made earlier. The opposite outcome is refused: once won is held, a claim for lost returns
// false.
bool GameplayScript::claimOutcome(Outcome claimed) {
    if (outcome == Outcome::none) {
        outcome = claimed;
        // Stamped by the first claim alone, so the delays and dialogs that follow stay out of the
        // play time.
        playEndedAt = engine().timeSeconds();
    }
    return outcome == claimed;
}

bool GameplayScript::beginEndSequence(Outcome wanted) {
    // The claim refuses the opposite outcome, and the flag refuses a repeat of the same one, such
    // as a winning kill followed by the finish trigger.
    if (!claimOutcome(wanted) || endSequenceStarted) return false;
    endSequenceStarted = true;
    return true;
}

void GameplayScript::startEndSequence(const char* bannerName,
                                      void (GameplayScript::*dialogStep)()) {
    isGameComplete = true;
    setImageEnabled(engine(), bannerName, true);
    HideGameButtons();
    // The banner shows at once, the wait image replaces it after 1 second, and the dialog and the
    // advert are both due after 2.
    invoke(&GameplayScript::PleaseWaitImage, 1.0);
    invoke(dialogStep, 2.0);
    invoke(&GameplayScript::AdsCalling, 2.0);
}

void GameplayScript::GameFailforAdsCalling() {
    if (!beginEndSequence(Outcome::lost)) return;
    startEndSequence("failImg", &GameplayScript::ShowGameOver);
}

bool GameplayScript::ReviveLevel() {
    if (outcome != Outcome::lost) return false;
    // These are cleared together. A flag left true would block the next end sequence, and an old
    // end time would cut the play time short if the level were left before a new outcome.
    outcome = Outcome::none;
    endSequenceStarted = false;
    playEndedAt = -1.0;
    isGameComplete = false;
    // A revive within two seconds of the loss finds these steps still queued; left there, they
    // would open the fail dialog over the revived level.
    for (auto step : {&GameplayScript::PleaseWaitImage, &GameplayScript::ShowGameOver,
                      &GameplayScript::AdsCalling})
        cancelInvoke(step);
    setImageEnabled(engine(), "failImg", false);
    platform::setActive(plzwait, false);
    platform::setActive(GameFailDialog, false);
    if (auto* music = namedComponent<platform::AudioSource>(engine(), "GPSound")) music->Play();
    const auto* manager = levelManager(engine());
    const auto* body = manager ? manager->activeCar.get() : nullptr;
    // Just the controls of the body in play come back; the car's are the choice when no body is
    // known.
    platform::setActive(body && body->name() == "Robo" ? RoboControl : CarControl, true);
    ShowGameButtons();
    // Loops over a copy, so a call that changes onRevived cannot invalidate the iteration.
    const std::vector<platform::Binding> calls = onRevived;
    for (const auto& call : calls) call.invoke(engine());
    return true;
}

void GameplayScript::GameCompleteforAdsCalling() {
    if (beginEndSequence(Outcome::won))
        startEndSequence("completeImg", &GameplayScript::ShowGameComplete);
}

void GameplayScript::PleaseWaitImage() {
    // Both banners are cleared because this step serves the won and the lost sequence alike.
    setImageEnabled(engine(), "failImg", false);
    setImageEnabled(engine(), "completeImg", false);
    platform::setActive(plzwait, true);
}

void GameplayScript::ShowGameOver() {
    playOutcomeSound(engine(), "LevelFailSound");
    isGameComplete = true;
    platform::setActive(GameFailDialog, true);
}

void GameplayScript::ShowGameComplete() {
    playOutcomeSound(engine(), "LevelCompleteSound");
    // Read before CurrentLevel moves on below, so the unlock is based on the level just won.
    const int played = playableLevel(store().getInt(keys::CurrentLevel, 1));
    unlockAfterWin(store(), played);
    isGameComplete = true;
    // showEnding later compares the number stored here with levelCount to tell whether missions
    // remain.
    store().setInt(keys::CurrentLevel, nextProgress(played));
    platform::setActive(GameCompleteDialog, true);
}

void GameplayScript::AdsCalling() {
    platform::setActive(plzwait, false);
    showInterstitialIfAvailable(ads());
}

void GameplayScript::PauseBtnClicked() {
    HideGameButtons();
    platform::setActive(pauseDia, true);
    showInterstitialIfAvailable(ads());
    setTimeScale(0.0f);
}

void GameplayScript::resumeBtnClicked() {
    setTimeScale(1.0f);
    ShowGameButtons();
    platform::setActive(pauseDia, false);
}

void GameplayScript::okBtnClicked() {
    setTimeScale(1.0f);
    platform::setActive(objectiveDia, false);
    ShowGameButtons();
    isGameStarted = true;
    // Play time runs from here rather than from start, so reading the objective does not count.
    playStartedAt = engine().timeSeconds();
}

void GameplayScript::countIntoRun() {
    // Home can still be pressed after showEnding has counted the level; the flag keeps it from
    // being added twice.
    if (countedIntoRun) return;
    countedIntoRun = true;
    // Negative means not set, since 0 is a valid time. With OK at 12 s and the win at 95 s, 83 s
    // are counted however long the dialog stays open. A level left undecided ends now, and one
    // without an OK counts 0.
    const double end = playEndedAt >= 0.0 ? playEndedAt : engine().timeSeconds();
    const double played = playStartedAt >= 0.0 ? end - playStartedAt : 0.0;
    AllMissionsCompleteScript::countLevel(EnemyKill, static_cast<float>(played));
}

bool GameplayScript::showEnding() {
    auto* ending = allMissionsComplete.get();
    // The stored number alone is not enough: it can be past the last level from an earlier win, so
    // this level must have been won too.
    if (!ending || outcome != Outcome::won || store().getInt(keys::CurrentLevel, 1) <= levelCount)
        return false;
    // Has to come before Show, which writes the totals into its texts; otherwise the last level
    // would be missing from them.
    countIntoRun();
    platform::setActive(GameCompleteDialog, false);
    ending->Show();
    return true;
}

void GameplayScript::leaveLevel(const std::string& sceneName) {
    countIntoRun();
    setTimeScale(1.0f);
    showInterstitialIfAvailable(ads());
    loadScene(sceneName);
}

// Restart and next both load "CurrentLevel", which a win has already advanced; after the
// last mission there is none to load.
void GameplayScript::RestartBtnClicked() {
    if (!showEnding()) leaveLevel("Gameplay");
}

void GameplayScript::NextBtnClicked() {
    if (!showEnding()) leaveLevel("Gameplay");
}

void GameplayScript::HomeBtnClicked() { leaveLevel("MainMenu"); }

void GameplayScript::VideoButtonClicked() {
    setTimeScale(1.0f);
    if (auto* click = namedComponent<platform::AudioSource>(engine(), "buttonclick")) click->Play();
    showRewardedIfAvailable(ads(), *this, &GameplayScript::CompleteMethod);
}

void GameplayScript::CompleteMethod(bool completed) {
    if (!completed) return;
    // "CurrentLevel" is already advanced: the figure is 1000 per level just completed.
    // Display only; the cash balance is not touched.
    const std::int64_t nextLevel = store().getInt(keys::CurrentLevel, 1);
    // With 5 stored, 5 * 1000 - 1000 shows 4000. The 64-bit type keeps the product from
    // overflowing for large stored values.
    if (auto* text = rewardText.get()) text->text = std::to_string(nextLevel * 1000 - 1000);
}

}  // namespace game
