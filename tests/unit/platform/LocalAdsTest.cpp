#include <optional>

#include "PlatformFixture.h"
#include "platform/ads/LocalAds.h"

namespace platform_tests {
namespace {

using platform::LocalAds;

// What a rewarded video reported when it closed, if it has.
struct Outcome {
    // Counted apart from the answer, so a second report with the same value still shows.
    int calls = 0;
    std::optional<bool> watched;
    std::function<void(bool)> callback() {
        // The lambda keeps a pointer to this Outcome, which must therefore stay in place and alive
        // until the advert has closed.
        return [this](bool w) {
            ++calls;
            watched = w;
        };
    }
};

using PlatformAds = PlatformFixture;

TEST_F(PlatformAds, NothingIsAvailableBeforeInitialize) {
    EXPECT_FALSE(ads().interstitialAvailable());
    EXPECT_FALSE(ads().rewardedAvailable());
    ads().initialize();
    EXPECT_TRUE(ads().interstitialAvailable());
    EXPECT_TRUE(ads().rewardedAvailable());
}

TEST_F(PlatformAds, TheBannerGoesWithTheSceneThatShowedIt) {
    load(json::array({sceneObject(1, "Menu")}), "Menu");
    ads().showTopBanner();
    // The banner outlasts an ordinary frame; only the reload below takes it away, even though the
    // same scene comes back.
    frames(1);
    EXPECT_TRUE(ads().bannerShown());
    engine().scenes().request("Menu");
    frames(1);
    EXPECT_FALSE(ads().bannerShown());
}

TEST_F(PlatformAds, ScriptedAdvertsCloseAtTheNextFrameWithTheScriptedOutcome) {
    ads().initialize();
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        ads().settings().rewardedWatchedToEnd = watched;
        Outcome outcome;
        ads().showRewarded(outcome.callback());
        EXPECT_TRUE(ads().showing());
        EXPECT_FALSE(ads().rewardedAvailable());
        EXPECT_EQ(outcome.calls, 0);
        // One frame closes the advert; the second shows that the callback is not called again.
        frames(2);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.watched, watched);
        EXPECT_FALSE(ads().showing());
    }
    ads().showInterstitial();
    EXPECT_TRUE(ads().showing());
    frames(1);
    EXPECT_FALSE(ads().showing());
    EXPECT_TRUE(ads().interstitialAvailable());
}

TEST_F(PlatformAds, ACallbackHoldingARefToADeadBehaviourSeesNone) {
    ads().initialize();
    load(json::array({probeObject(1, "Shop", "shop")}));
    platform::Ref<Probe> shop(&component<Probe>("Shop"));
    bool called = false;
    // Starts as true, so a false at the end can only have come from the callback.
    bool shopAlive = true;
    ads().showRewarded([shop, &called, &shopAlive](bool) {
        called = true;
        shopAlive = static_cast<bool>(shop);
    });
    // Replaces the scene while the advert is still showing: the callback must still run, with its
    // Ref now empty.
    load(json::array({probeObject(1, "Other", "other")}));
    frames(1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(shopAlive);
}

// An interactive run, where a person watches or closes the advert.
class PlatformInteractiveAds : public ::testing::Test {
protected:
    PlatformInteractiveAds() {
        engine.addService(ads);
        ads.initialize();
        engine.setTimeScale(0.0f);  // the game is paused behind the advert
    }
    // Real quarter seconds, so countdowns end on an exact frame.
    void realSeconds(double seconds) {
        // A quarter is exact in binary, so the steps add up without rounding; 1.0 second gives 4
        // frames. The cast drops any remainder shorter than a quarter.
        for (int i = 0; i < static_cast<int>(seconds * 4); ++i) engine.runFrame(0.25);
    }
    testing_support::TempAssets assets;
    // Declared before the engine, so it is destroyed after the engine that holds it as a service.
    LocalAds ads{LocalAds::Mode::Interactive};
    platform::Engine engine{assets.dir()};
};

TEST_F(PlatformInteractiveAds, CountdownsRunOnRealTimeWhileTheGameIsPaused) {
    Outcome outcome;
    ads.showRewarded(outcome.callback());
    // Stops one frame short of the end, so the next quarter second must be the one that closes it.
    realSeconds(LocalAds::rewardedSeconds - 0.25);
    EXPECT_TRUE(ads.showing());
    realSeconds(0.25);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(outcome.watched, true);

    ads.showInterstitial();
    realSeconds(LocalAds::interstitialSeconds - 0.25);
    EXPECT_TRUE(ads.showing());
    realSeconds(0.25);
    EXPECT_FALSE(ads.showing());
    // Game time has not moved, so the countdowns cannot have been using it.
    EXPECT_EQ(engine.timeSeconds(), 0.0);
}

TEST_F(PlatformInteractiveAds, ClosingARewardedVideoEarlyMeansNotWatched) {
    Outcome outcome;
    ads.showRewarded(outcome.callback());
    realSeconds(1.0);
    ads.closePressed();
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.watched, false);
    // Runs past the point where the countdown would have ended, to show that it does not report a
    // second time.
    realSeconds(LocalAds::rewardedSeconds);
    EXPECT_EQ(outcome.calls, 1);
}

}  // namespace
}  // namespace platform_tests
