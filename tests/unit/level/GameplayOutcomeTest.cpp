/*
 * Checks how a level ends and what follows: the complete and fail sequences, stored progress,
 * adverts, pausing and leaving the scene. Most tests start with playLevel, which fills the store,
 * loads the scene and begins play; they then call the GameplayScript methods directly and step
 * time. An ending runs in stages, from banner to overlay to dialog with an advert, and the first
 * ending claimed shuts out later ones. Progress is kept in the store, so it carries over when a
 * scene is reloaded.
 */
#include "GameplaySceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

using game::GameplayScript;
using testing_support::GameplaySceneFixture;

namespace {

class GameplayOutcomeTest : public GameplaySceneFixture {
protected:
    // The store is filled first because the scene takes its level from it on loading.
    void playLevel(int level, int unlocked) {
        store().setInt("CurrentLevel", level);
        store().setInt("totalLevels", unlocked);
        loadGameplay();
        startLevel();
    }
    int currentLevel() { return store().getInt("CurrentLevel", 1); }
    int totalLevels() { return store().getInt("totalLevels", 1); }
    bool imageOn(const std::string& name) { return component<platform::UIImage>(name).enabled(); }
    platform::AudioSource& sound(const std::string& name) {
        return component<platform::AudioSource>(name);
    }
};

TEST_F(GameplayOutcomeTest, CompleteSequenceShowsBannerThenOverlayThenDialogWithAdvert) {
    playLevel(1, 1);
    gameplay().GameCompleteforAdsCalling();
    EXPECT_TRUE(GameplayScript::isGameComplete);
    EXPECT_TRUE(imageOn("completeImg"));
    EXPECT_FALSE(isActive("PauseButton"));

    // The banner gives way to the overlay after one second and the overlay to the dialog after
    // another, so the dialog comes two seconds after the call.
    seconds(1.0);
    EXPECT_FALSE(imageOn("completeImg"));
    EXPECT_TRUE(isActive("PleaseWait"));
    EXPECT_FALSE(isActive("CompleteDialog"));

    seconds(1.0);
    EXPECT_TRUE(isActive("CompleteDialog"));
    EXPECT_FALSE(isActive("PleaseWait"));
    EXPECT_FALSE(isActive("FailDialog"));
    EXPECT_FALSE(sound("GPSound").playing());
    EXPECT_TRUE(sound("LevelCompleteSound").playing());
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_EQ(currentLevel(), 2);
    EXPECT_EQ(totalLevels(), 2);
}

TEST_F(GameplayOutcomeTest, FailSequenceLeavesProgressAndRestartReplaysTheLevel) {
    playLevel(3, 5);
    gameplay().GameFailforAdsCalling();
    EXPECT_TRUE(imageOn("failImg"));
    seconds(2.0);
    EXPECT_TRUE(isActive("FailDialog"));
    EXPECT_FALSE(imageOn("failImg"));
    EXPECT_TRUE(sound("LevelFailSound").playing());
    EXPECT_FALSE(sound("GPSound").playing());
    EXPECT_EQ(currentLevel(), 3);
    EXPECT_EQ(totalLevels(), 5);

    gameplay().RestartBtnClicked();
    frames(1);
    EXPECT_EQ(manager().levelNo, 3);
    EXPECT_FALSE(isActive("FailDialog"));
}

TEST_F(GameplayOutcomeTest, WinningKillShowsTheDialogFiveSecondsLaterAndNextPlaysTheNextLevel) {
    playLevel(2, 2);
    kill();
    // A winning kill waits three seconds before the two-second complete sequence begins, which
    // makes five up to the dialog.
    seconds(5.0 - testing_support::frame);
    EXPECT_FALSE(isActive("CompleteDialog"));
    frames(1);
    EXPECT_TRUE(isActive("CompleteDialog"));
    // The win has already moved CurrentLevel to 3, so even a restart loads level 3, and the click
    // on next after it stays there: leaving loads the stored level and does not advance it.
    for (auto leave : {&GameplayScript::RestartBtnClicked, &GameplayScript::NextBtnClicked}) {
        (gameplay().*leave)();
        frames(1);
        EXPECT_EQ(engine().sceneName(), "Gameplay");
        EXPECT_EQ(manager().levelNo, 3);
    }
}

// A win moves the current level up by one, but the unlocked count moves only when the level won is
// the highest unlocked: winning 4 of 4 unlocks 5, while winning 2 of 5 leaves 5.
TEST_F(GameplayOutcomeTest, CompletionAdvancesAndUnlocksOnlyFromTheHighestLevel) {
    const struct {
        int level, unlocked, nextLevel, nextUnlocked;
    } cases[] = {{4, 4, 5, 5},
                 {2, 5, 3, 5},
                 {3, 5, 4, 5},
                 {10, 10, 11, 11},
                 // Replaying the last level after it was won never goes beyond 11.
                 {11, 11, 11, 11},
                 // A damaged "totalLevels" counts as level 1 unlocked: it heals on a win.
                 {1, 0, 2, 2},
                 {1, -7, 2, 2}};
    for (const auto& c : cases) {
        playLevel(c.level, c.unlocked);
        gameplay().GameCompleteforAdsCalling();
        seconds(2.0);
        EXPECT_EQ(currentLevel(), c.nextLevel) << "level " << c.level;
        EXPECT_EQ(totalLevels(), c.nextUnlocked) << "level " << c.level;
    }
}

// Every end event after the first changes nothing: one dialog, progress moved at most once.
TEST_F(GameplayOutcomeTest, LevelEndsOnceWhateverEndEventsFollow) {
    enum Event { Kill, Finish, Fail };
    const struct {
        const char* name;
        std::vector<Event> events;
        bool won;
    } cases[] = {
        {"kills after the win, finish, fails", {Kill, Kill, Kill, Finish, Fail, Fail}, true},
        {"finish then the winning kill and a fail", {Finish, Kill, Fail}, true},
        // The winning kill claims the win at once, not when its sequence starts.
        {"a fail soon after the winning kill", {Kill, Fail, Fail}, true},
        {"two fails then the finish", {Fail, Fail, Finish}, false}};
    for (const auto& c : cases) {
        playLevel(2, 2);  // one kill wins
        const int advertsBefore = ads().interstitialsShown();
        for (Event event : c.events) {
            if (event == Kill) kill();
            if (event == Finish) gameplay().GameCompleteforAdsCalling();
            if (event == Fail) gameplay().GameFailforAdsCalling();
            // Half a second between events keeps even the six of the first case within the three
            // seconds between the winning kill and its sequence, when a later event could still
            // interfere.
            seconds(0.5);
        }
        seconds(10.0);
        EXPECT_EQ(isActive("CompleteDialog"), c.won) << c.name;
        EXPECT_EQ(isActive("FailDialog"), !c.won) << c.name;
        EXPECT_EQ(currentLevel(), c.won ? 3 : 2) << c.name;
        EXPECT_EQ(totalLevels(), c.won ? 3 : 2) << c.name;
        // The plays of both sounds are added up, so a second ending would raise the sum above 1
        // even if it were of the same kind as the first.
        EXPECT_EQ(sound("LevelCompleteSound").plays() + sound("LevelFailSound").plays(), 1)
            << c.name;
        EXPECT_FALSE(imageOn("completeImg")) << c.name;
        EXPECT_FALSE(imageOn("failImg")) << c.name;
        EXPECT_EQ(ads().interstitialsShown() - advertsBefore, 1) << c.name;
    }
}

TEST_F(GameplayOutcomeTest, KillAfterTheWinSchedulesNoSecondCompleteSequence) {
    playLevel(2, 2);
    kill();
    seconds(1.0);
    kill();
    // Three seconds after the first kill its scheduled call has run, while one set by the second
    // kill would still have a second to wait. A leftover call would therefore be seen at this
    // moment.
    seconds(2.0);
    EXPECT_FALSE(engine().scheduler().isInvoking(gameplay(), "GameCompleteforAdsCalling"));
}

TEST_F(GameplayOutcomeTest, NoAdvertAvailableStillShowsTheDialogOnTime) {
    playLevel(1, 1);
    ads().settings().interstitialAvailable = false;
    gameplay().GameFailforAdsCalling();
    seconds(2.0);
    EXPECT_TRUE(isActive("FailDialog"));
    EXPECT_EQ(ads().interstitialsShown(), 0);
}

TEST_F(GameplayOutcomeTest, PauseShowsAnAdvertAndFreezesTheLevelUntilResume) {
    playLevel(1, 1);
    gameplay().ShowGameButtons();
    gameplay().PauseBtnClicked();
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_TRUE(isActive("PauseDialog"));
    EXPECT_FALSE(isActive("PauseButton"));
    const double pausedAt = engine().timeSeconds();
    // Thirty seconds of frames are twice the 15 after which a chaser appears, yet none may come
    // while time stands still. The advert must close all the same, so its end cannot depend on
    // game time.
    seconds(30.0);
    EXPECT_EQ(engine().timeSeconds(), pausedAt);
    EXPECT_FALSE(ads().showing());
    EXPECT_EQ(copiesNamed("Chaser"), 0);

    gameplay().resumeBtnClicked();
    EXPECT_FALSE(isActive("PauseDialog"));
    EXPECT_TRUE(isActive("PauseButton"));
    seconds(15.0);
    EXPECT_EQ(copiesNamed("Chaser"), 1);
}

TEST_F(GameplayOutcomeTest, ObjectiveOkStartsPlay) {
    loadGameplay();
    frames(1);
    object("ObjectiveDialog").setActive(true);
    engine().setTimeScale(0.0f);
    gameplay().okBtnClicked();
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_FALSE(isActive("ObjectiveDialog"));
    EXPECT_TRUE(isActive("PauseButton"));
    EXPECT_TRUE(GameplayScript::isGameStarted);
}

TEST_F(GameplayOutcomeTest, HomeFromThePauseResumesTimeShowsAnAdvertAndLoadsTheMenu) {
    // The menu scene has to exist before it can be loaded; an empty one is enough to check its
    // name.
    assets.writeScene("MainMenu", {{"objects", nlohmann::json::array()}});
    playLevel(1, 1);
    gameplay().PauseBtnClicked();
    // This frame lets the pause advert close, so that going home shows a second one of its own.
    frames(1);
    gameplay().HomeBtnClicked();
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_EQ(ads().interstitialsShown(), 2);
    frames(1);
    EXPECT_EQ(engine().sceneName(), "MainMenu");
}

TEST_F(GameplayOutcomeTest, WatchedVideoShowsTheRewardFigureWithoutPaying) {
    for (bool watched : {true, false}) {
        ads().settings().rewardedWatchedToEnd = watched;
        playLevel(7, 7);
        gameplay().GameCompleteforAdsCalling();
        seconds(2.0);
        frames(1);  // the interstitial closes
        gameplay().VideoButtonClicked();
        EXPECT_EQ(sound("buttonclick").plays(), 1);
        frames(1);
        // Level 7 gives 7000 although the win has already moved CurrentLevel to 8, so the figure
        // belongs to the level just played.
        EXPECT_EQ(component<platform::UIText>("RewardText").text,
                  watched ? "7000" : "Watch a video");
        EXPECT_FALSE(store().has("UserCash"));
    }
}

TEST_F(GameplayOutcomeTest, VideoClosingAfterTheSceneIsGoneTouchesNothing) {
    playLevel(4, 4);
    gameplay().VideoButtonClicked();
    EXPECT_EQ(ads().rewardedShown(), 1);
    // The scene is replaced by a fresh one of the same name while the video is still open, so when
    // it closes on the next frame the script that asked for it is gone. The new scene's text must
    // keep its initial wording.
    engine().loadSceneNow("Gameplay");
    frames(1);
    EXPECT_EQ(component<platform::UIText>("RewardText").text, "Watch a video");
}

}  // namespace
