#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/KeyFingers.h"
#include "app/autoplay/StateDigest.h"
#include "game/PreferenceKeys.h"

namespace {

constexpr double frame = 1.0 / 60.0;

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
    LevelRun() : store_(platform::PreferenceStore::inMemory()) {
        store_->setInt(game::keys::CurrentLevel, 1);
        run_ = std::make_unique<app::GameRun>(app::assetsDir(), *store_,
                                              platform::LocalAds::Mode::Scripted);
        engine().loadSceneNow("Gameplay");
    }
    platform::Engine& engine() { return run_->engine(); }

private:
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<app::GameRun> run_;
};

// Level 1 played by the autoplay, then the same touches played back with no autoplay at
// all: the game ends in the very same state, so the touches were all the autoplay did.
TEST(Autoplay, ChangesTheGameOnlyThroughTheFingers) {
    std::vector<Touch> touches;
    std::uint64_t played = 0;
    std::uint64_t digest = 0;
    {
        LevelRun run;
        RecordingFingers fingers(run.engine(), touches);
        app::Autoplay autoplay(run.engine(), fingers);
        while (autoplay.outcome() == app::Autoplay::Outcome::Playing &&
               run.engine().timeSeconds() < 300.0) {
            autoplay.step();
            run.engine().runFrame(frame);
        }
        ASSERT_EQ(autoplay.outcome(), app::Autoplay::Outcome::Won);
        played = run.engine().frameCount();
        digest = app::stateDigest(run.engine());
    }
    ASSERT_FALSE(touches.empty());
    LevelRun replay;
    app::KeyFingers fingers(replay.engine());
    std::size_t next = 0;
    while (replay.engine().frameCount() < played) {
        for (; next < touches.size() && touches[next].frame == replay.engine().frameCount(); ++next) {
            const Touch& t = touches[next];
            if (t.kind == 'p') fingers.press(t.button);
            if (t.kind == 'r') fingers.release(t.button);
            if (t.kind == 't') fingers.tap(t.button);
        }
        replay.engine().runFrame(frame);
    }
    EXPECT_EQ(next, touches.size());
    EXPECT_EQ(app::stateDigest(replay.engine()), digest);
}

}  // namespace
