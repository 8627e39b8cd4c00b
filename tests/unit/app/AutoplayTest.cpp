#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/TestScene.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/KeyFingers.h"
#include "app/autoplay/StateDigest.h"
#include "game/PreferenceKeys.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using testing_support::frame;

struct Touch {
    std::uint64_t frame;
    char kind;  // 'p'ress, 'r'elease, 't'ap
    std::string button;
    bool operator==(const Touch&) const = default;
};

// Fingers that work the keys and write down each touch with its frame.
class RecordingFingers : public app::Fingers {
public:
    RecordingFingers(platform::Engine& engine, std::vector<Touch>& log)
        : engine_(engine), screen_(engine), log_(log) {}
    void press(const std::string& b) override { note('p', b), screen_.press(b); }
    void release(const std::string& b) override { note('r', b), screen_.release(b); }
    void tap(const std::string& b) override { note('t', b), screen_.tap(b); }

private:
    void note(char kind, const std::string& b) { log_.push_back({engine_.frameCount(), kind, b}); }
    platform::Engine& engine_;
    app::KeyFingers screen_;
    std::vector<Touch>& log_;
};

class LevelRun {
public:
    explicit LevelRun(int level) : store_(platform::PreferenceStore::inMemory()) {
        store_->setInt(game::keys::CurrentLevel, level);
        run_ = std::make_unique<app::GameRun>(app::assetsDir(), *store_,
                                              platform::LocalAds::Mode::Scripted);
        engine().loadSceneNow("Gameplay");
    }
    platform::Engine& engine() { return run_->engine(); }

private:
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<app::GameRun> run_;
};

struct Recording {
    std::vector<Touch> touches;
    std::uint64_t played = 0;
    std::uint64_t digest = 0;
    app::Autoplay::Outcome outcome = app::Autoplay::Outcome::Playing;
};

Recording playByAutoplay(int level, double untilSeconds) {
    Recording recording;
    LevelRun run(level);
    RecordingFingers fingers(run.engine(), recording.touches);
    app::Autoplay autoplay(run.engine(), fingers);
    while (autoplay.outcome() == app::Autoplay::Outcome::Playing &&
           run.engine().timeSeconds() < untilSeconds) {
        autoplay.step();
        run.engine().runFrame(frame);
    }
    recording.outcome = autoplay.outcome();
    recording.played = run.engine().frameCount();
    recording.digest = app::stateDigest(run.engine());
    return recording;
}

// The recorded touches played back with no autoplay; with EXTRAQUERIES, the physics world
// is also asked a ray and a sweep between every two frames, as a looking player would.
std::uint64_t playBack(int level, const Recording& recording, bool extraQueries) {
    LevelRun replay(level);
    app::KeyFingers fingers(replay.engine());
    auto& world = *replay.engine().service<platform::PhysicsWorld>();
    std::size_t next = 0;
    while (replay.engine().frameCount() < recording.played) {
        const auto& touches = recording.touches;
        for (; next < touches.size() && touches[next].frame == replay.engine().frameCount();
             ++next) {
            const Touch& t = touches[next];
            if (t.kind == 'p') fingers.press(t.button);
            if (t.kind == 'r') fingers.release(t.button);
            if (t.kind == 't') fingers.tap(t.button);
        }
        if (extraQueries) {
            world.raycast(platform::Vec3(0.0f, 1.0f, 0.0f), platform::Vec3(1.0f, 0.0f, 0.0f),
                          500.0f);
            world.sweepSphere(platform::Vec3(0.0f, 1.0f, 0.0f), platform::Vec3(0.0f, 1.0f, 300.0f),
                              0.5f);
        }
        replay.engine().runFrame(frame);
    }
    EXPECT_EQ(next, recording.touches.size());
    return app::stateDigest(replay.engine());
}

// Level 1 played by the autoplay, then the same touches played back with no autoplay at
// all: the game ends in the very same state, so the touches were all the autoplay did.
TEST(Autoplay, ChangesTheGameOnlyThroughTheFingers) {
    const Recording recording = playByAutoplay(1, 300.0);
    ASSERT_EQ(recording.outcome, app::Autoplay::Outcome::Won);
    ASSERT_FALSE(recording.touches.empty());
    EXPECT_EQ(playBack(1, recording, false), recording.digest);
}

// Level 4 spawns bodies while it plays (shots, enemies released one by one): the autoplay's
// own looking, or more of it, must not change what happens.
TEST(Autoplay, QueriesOfThePhysicsWorldDoNotChangeTheGame) {
    const Recording recording = playByAutoplay(4, 60.0);
    ASSERT_FALSE(recording.touches.empty());
    EXPECT_EQ(playBack(4, recording, false), recording.digest);
    EXPECT_EQ(playBack(4, recording, true), recording.digest);
}

}  // namespace
