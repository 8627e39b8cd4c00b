#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../support/TestScene.h"
#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/autoplay/Fingers.h"
#include "app/autoplay/StateDigest.h"
#include "app/autoplay/Thumbs.h"
#include "app/replay/ObjectPath.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplayRun.h"
#include "game/PreferenceKeys.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"

namespace {

using testing_support::frame;
constexpr const char* steerStick = "Canvas/CarControls/DriveControls/SteerControls/SteerStick";

platform::Vec2 middleOf(const platform::PointerInput& pointers,
                        const platform::SceneObject& object) {
    const platform::ScreenRect r = pointers.layout().rectOf(object);
    return {(r.left + r.right) / 2.0f, (r.top + r.bottom) / 2.0f};
}

// Fingers on the screen, as the window's touches reach the game: one finger per button held,
// through the hit test.
class ScreenFingers : public app::Fingers {
public:
    explicit ScreenFingers(app::GameRun& run) : run_(run) {}
    void press(const std::string& button) override { down(button); }
    void release(const std::string& button) override { up(button); }
    void tap(const std::string& button) override {
        down(button);
        up(button);
    }

private:
    void down(const std::string& button) {
        auto* shown = app::shownButton(run_.engine(), button);
        if (!shown) return;
        const auto at = middleOf(run_.pointers(), shown->object());
        held_[button] = {next_++, at};
        run_.pointers().down(held_[button].first, at.x, at.y);
    }
    void up(const std::string& button) {
        auto it = held_.find(button);
        if (it == held_.end()) return;
        run_.pointers().up(it->second.first, it->second.second.x, it->second.second.y);
        held_.erase(it);
    }

    app::GameRun& run_;
    std::map<std::string, std::pair<std::int64_t, platform::Vec2>> held_;
    std::int64_t next_ = 1;
};

// Level 1 with the stick chosen in the settings, driven by a finger that sweeps the stick
// from side to side while another holds the accelerator. Returns the replay saved when the
// run stopped, with the digest it ended in and the most the car turned (radians) in TURNED.
app::Replay driveByStick(std::uint64_t& digest, float& turned) {
    auto store = platform::PreferenceStore::inMemory();
    store->setInt(game::keys::CurrentLevel, 1);
    store->setInt(game::keys::Controls, 2);
    std::optional<app::Replay> saved;
    app::ReplayRecorder recorder([&](const app::Replay& replay) { saved = replay; });
    app::GameRun run(app::assetsDir(), *store, platform::LocalAds::Mode::Scripted);
    recorder.attach(run);
    platform::Engine& engine = run.engine();
    engine.loadSceneNow("Gameplay");
    ScreenFingers fingers(run);
    platform::SceneObject* car = nullptr;
    for (int i = 0; i < 1200 && !car; ++i) {
        car = app::bodyInPlay(engine, fingers);
        app::playFrame(engine, nullptr, frame);
    }
    EXPECT_NE(car, nullptr) << "the car never came into play";
    if (!car) return {};
    fingers.press(app::buttons::accelerator);
    const platform::SceneObject* stick = app::findByPath(engine, steerStick);
    EXPECT_TRUE(stick && stick->activeInHierarchy()) << "the stick is not on screen";
    if (!stick) return {};
    const auto middle = middleOf(run.pointers(), *stick);
    const platform::Vec3 headingBefore = car->forward();
    constexpr platform::PointerInput::FingerId thumb = 40;
    run.pointers().down(thumb, middle.x, middle.y);
    turned = 0.0f;
    for (int i = 0; i < 300; ++i) {
        // Right, then left, off the rim for a while: every finger position a thumb takes.
        const float side = 120.0f * std::sin(static_cast<float>(i) / 40.0f);
        run.pointers().move(thumb, middle.x + side, middle.y - 20.0f);
        app::playFrame(engine, nullptr, frame);
        const float cosine = glm::dot(headingBefore, car->forward());
        turned = std::max(turned, std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    }
    run.pointers().up(thumb, middle.x, middle.y);
    for (int i = 0; i < 30; ++i) app::playFrame(engine, nullptr, frame);
    recorder.finish();
    digest = app::stateDigest(engine);
    EXPECT_TRUE(saved.has_value());
    return saved.value_or(app::Replay{});
}

// What a finger does to the stick reaches the game only through the touch layer, so a run
// steered by the stick plays back from its replay to the very state it ended in.
TEST(ReplayOfTouches, ARunSteeredByTheStickReplaysToItsDigest) {
    std::uint64_t digest = 0;
    float turned = 0.0f;
    const app::Replay replay = driveByStick(digest, turned);
    ASSERT_FALSE(replay.frames.empty());
    EXPECT_GT(turned, 0.3f) << "the stick did not steer the car";
    app::ReplayRun run(app::assetsDir(), replay);
    while (!run.ending()) run.playFrame(nullptr);
    EXPECT_EQ(run.ending()->resultLine, replay.end.resultLine);
    EXPECT_EQ(run.ending()->digest, digest);
    EXPECT_TRUE(run.matches());
}

}  // namespace
