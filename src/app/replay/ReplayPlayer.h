#pragma once
#include <cstddef>
#include <optional>

#include "app/replay/Replay.h"
#include "app/replay/ReplayAds.h"
#include "platform/core/FrameService.h"
#include "platform/input/InputRecording.h"

namespace app {

class FrontEnd;
class GameRun;

// Plays a recording into a run made for it (its store a copy of the recorded one, its
// adverts a ReplayAds): when the level's scene starts, the recorded start state; then frame
// by frame the recorded time steps, with what came between frames applied before each and
// its input and buttons at its first step. Nothing else reaches the run's buttons or input.
class ReplayPlayer : public platform::FrameService, public platform::InputPlayback {
public:
    ReplayPlayer(const Replay& replay, GameRun& run, ReplayAds& ads);

    bool done() const { return next_ == replay_.frames.size(); }
    std::size_t framesPlayed() const { return next_; }
    // Plays the next frame, shown in FRONTEND when there is one; past the last, takes the
    // ending.
    void playFrame(FrontEnd* frontEnd);
    // What the run ended with, once it has; taken where the recording took its own.
    const std::optional<ReplayEnd>& ending() const { return ending_; }

    void sceneStarting(const std::string& name) override;
    void sceneUnloading() override;
    void supplyFrame(platform::Input& input) override;

private:
    void apply(const ReplayEvent& event, platform::Input& input);
    void takeEnding(ReplayEndPoint at);

    const Replay& replay_;
    GameRun& run_;
    ReplayAds& ads_;
    std::size_t next_ = 0;
    const ReplayFrame* playing_ = nullptr;  // the frame whose first step is to come
    bool started_ = false;
    std::optional<ReplayEnd> ending_;
};

}  // namespace app
