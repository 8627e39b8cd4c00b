#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "app/replay/Replay.h"
#include "platform/ads/AdsRecorder.h"
#include "platform/core/FrameService.h"
#include "platform/input/InputRecording.h"
#include "platform/ui/ButtonRecording.h"

namespace app {

class GameRun;

// Records every level a run plays, from the moment its scene starts: the state it starts
// from (the store, the class-level statics, game time; the random source is seeded afresh
// and the seed kept), then each frame's time step and what reached the engine from outside,
// where it entered: input events as step 1 applies them, buttons as fingers, keys and
// scripts work them after the hit test, the grips fingers take on sticks, advert answers and
// outcomes. The recording is handed to SAVE when the level's dialog shows and again when the
// level is left (or the run ends) with more frames since, with the result line and digest of
// the state it ended in.
class ReplayRecorder : public platform::FrameService,
                       public platform::InputRecorder,
                       public platform::ButtonRecorder,
                       public platform::AdsRecorder {
public:
    using Save = std::function<void(const Replay&)>;

    explicit ReplayRecorder(Save save) : save_(std::move(save)) {}
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Starts listening to RUN, which must not outlive the recorder: its engine tells the
    // recorder when its last scene goes.
    void attach(GameRun& run);
    // The level in play, if any, as recorded so far (its end is not filled in).
    const std::optional<Replay>& recording() const { return recording_; }
    // Ends the recording of the level in play after the last frame (the run stops here).
    void finish();

    void beginFrame(double frameSeconds) override;
    void endFrame() override;
    void sceneUnloading() override;
    void sceneStarting(const std::string& name) override;

    void inputApplied(const platform::InputEvent& event) override;
    void buttonActed(platform::UIButton& button, platform::ButtonAction action) override;
    void stickHeld(platform::UIStick& stick, const platform::StickGrip& grip) override;
    void availabilityAnswered(bool available) override;
    void rewardedClosed(bool watched) override;

private:
    void hear(ReplayEvent event);
    bool inFrame() const;
    void closeFrame();
    void end(ReplayEndPoint at);

    GameRun* run_ = nullptr;
    Save save_;
    std::optional<Replay> recording_;
    ReplayFrame current_;
    std::uint64_t lastClosedFrame_ = 0;
    std::size_t framesSaved_ = 0;
    bool outcomeWasShown_ = false;
};

}  // namespace app
