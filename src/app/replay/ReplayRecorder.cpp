/*
 * Builds a recording of a level from the engine's callbacks. A level scene's start fills in the
 * start state, and events then collect in current_ until the frame closes and moves into the
 * recording. A copy is saved when an outcome dialog appears, and again at unloading or finish if
 * anything has been added since. The engine's frame count, compared with that of the last closed
 * frame, decides whether an event belongs between frames or inside one.
 */
#include "app/replay/ReplayRecorder.h"

#include <algorithm>
#include <limits>

#include "app/GameRun.h"
#include "app/autoplay/StateDigest.h"
#include "app/replay/BuildIdentity.h"
#include "app/replay/ClassStatics.h"
#include "app/replay/ObjectPath.h"
#include "app/replay/RunResult.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"

namespace app {

void ReplayRecorder::attach(GameRun& run) {
    run_ = &run;
    run.engine().addService(*this);
    run.input().setRecorder(this);
    run.pointers().setRecorder(this);
    run.ads().setRecorder(this);
}

void ReplayRecorder::sceneStarting(const std::string& name) {
    // Other scenes leave recording_ empty, and the callbacks then record nothing.
    if (!isLevelScene(name)) return;
    platform::Engine& engine = run_->engine();
    Replay replay;
    ReplayStart& start = replay.start;
    start.build = buildIdentity();
    start.scene = name;
    // Each level draws from a source of its own, so nothing before it decides what it draws.
    start.seed =
        static_cast<std::uint32_t>(engine.random().range(0, std::numeric_limits<int>::max()));
    engine.random().seed(start.seed);
    start.ticks = engine.gameTime().ticks();
    start.deltaTicks = engine.gameTime().deltaTicks();
    start.frameCount = engine.frameCount();
    start.timeScale = engine.timeScale();
    start.store.assign(run_->store().values().begin(), run_->store().values().end());
    // Sorted by key, so the recording does not depend on the order in which the store gives its
    // values.
    std::sort(start.store.begin(), start.store.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    start.statics = captureStatics(true);
    recording_ = std::move(replay);
    current_ = {};
    // The current count is taken as closed, so what is heard before it next rises goes before the
    // first frame.
    lastClosedFrame_ = engine.frameCount();
    framesSaved_ = 0;
    outcomeWasShown_ = false;
}

// With frame 100 closed last, a count of 101 means a frame is open; closing it stores 101 and this
// is false again.
bool ReplayRecorder::inFrame() const { return run_->engine().frameCount() > lastClosedFrame_; }

// Sets only the time step, since current_ may already hold events from before the frame.
void ReplayRecorder::beginFrame(double frameSeconds) { current_.seconds = frameSeconds; }

void ReplayRecorder::closeFrame() {
    recording_->frames.push_back(std::exchange(current_, {}));
    lastClosedFrame_ = run_->engine().frameCount();
}

void ReplayRecorder::endFrame() {
    if (!recording_ || !inFrame()) return;
    closeFrame();
    const bool shown = outcomeShown(run_->engine());
    // Saves when the dialog appears, not on each frame it stays up. If a revive hides it, the next
    // dialog saves again.
    if (shown && !outcomeWasShown_) end(ReplayEndPoint::FrameEnd);
    outcomeWasShown_ = shown;
}

void ReplayRecorder::sceneUnloading() {
    if (!recording_) return;
    // Left by a button in the middle of a frame: that frame is the last, its state taken now.
    const bool leftInFrame = inFrame();
    if (leftInFrame) closeFrame();
    // Saved at 500 frames and left at 530, the level is saved again; left at 500 with no event
    // waiting, it is not.
    if (recording_->frames.size() > framesSaved_ || !current_.before.empty())
        end(leftInFrame ? ReplayEndPoint::SceneLeft : ReplayEndPoint::FrameEnd);
    recording_.reset();
}

void ReplayRecorder::finish() {
    if (recording_ && (recording_->frames.size() > framesSaved_ || !current_.before.empty()))
        end(ReplayEndPoint::FrameEnd);
    recording_.reset();
}

void ReplayRecorder::end(ReplayEndPoint at) {
    // A copy, because play may go on after the dialog and add to the recording.
    Replay replay = *recording_;
    // These events have already changed the state the digest reads. They also stay in current_, as
    // they belong to the next frame if one comes.
    if (at == ReplayEndPoint::FrameEnd) replay.afterLast = current_.before;
    replay.end = {at, resultLine(run_->engine(), replay.start), stateDigest(run_->engine())};
    framesSaved_ = replay.frames.size();
    save_(replay);
}

void ReplayRecorder::hear(ReplayEvent event) {
    if (!recording_) return;
    (inFrame() ? current_.during : current_.before).push_back(std::move(event));
}

void ReplayRecorder::inputApplied(const platform::InputEvent& event) {
    std::visit([this](const auto& e) { hear(e); }, event);
}

void ReplayRecorder::buttonActed(platform::UIButton& button, platform::ButtonAction action) {
    // Kept as a path because the replay has objects of its own and must look the button up there.
    hear(ButtonEvent{objectPath(button.object()), action});
}

void ReplayRecorder::stickHeld(platform::UIStick& stick, const platform::StickGrip& grip) {
    hear(StickHeld{objectPath(stick.object()), grip});
}

void ReplayRecorder::availabilityAnswered(bool available) {
    // Answers go in one list in the order asked, apart from the frames.
    if (recording_) recording_->advertAnswers.push_back(available);
}

void ReplayRecorder::rewardedClosed(bool watched) { hear(AdvertClosed{watched}); }

}  // namespace app
