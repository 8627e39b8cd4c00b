/*
 * Drives a run from a recording. The constructor hooks the player into the engine and its input,
 * so it must exist before the level's scene is loaded. The scene's start then restores the
 * recorded state, and each playFrame call applies the events from between frames and runs one
 * engine frame, during which supplyFrame hands over that frame's own events. The ending is taken
 * once, after the last frame or when the scene unloads, whichever comes first.
 */
#include "app/replay/ReplayPlayer.h"

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/autoplay/StateDigest.h"
#include "app/replay/ClassStatics.h"
#include "app/replay/ObjectPath.h"
#include "app/replay/RunResult.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"

namespace app {

ReplayPlayer::ReplayPlayer(const Replay& replay, GameRun& run, ReplayAds& ads)
    : replay_(replay), run_(run), ads_(ads) {
    run.engine().addService(*this);
    run.input().setPlayback(this);
    run.pointers().setReplaying(true);
}

void ReplayPlayer::sceneStarting(const std::string&) {
    // Only the first scene gets the start state; a later one must not turn the clock and the
    // random source back.
    if (started_) return;
    started_ = true;
    const ReplayStart& start = replay_.start;
    platform::Engine& engine = run_.engine();
    restoreStatics(start.statics);
    engine.random().seed(start.seed);
    // The result line counts seconds from start.ticks, so the clock has to begin at the recorded
    // value.
    engine.resumeTimeAt(platform::GameTime(start.ticks, start.deltaTicks), start.frameCount);
    engine.setTimeScale(start.timeScale);
}

void ReplayPlayer::playFrame(FrontEnd* frontEnd) {
    if (done()) {
        // Reached without an ending only when the recording has no frames, as the last frame
        // otherwise takes it below.
        if (!ending_) takeEnding(ReplayEndPoint::FrameEnd);
        return;
    }
    const ReplayFrame& frame = replay_.frames[next_];
    for (const ReplayEvent& event : frame.before) apply(event, run_.input());
    // Set only around the engine's frame: supplyFrame reads it and does nothing while it is null.
    playing_ = &frame;
    // The qualifier is needed because this method hides the free function of the same name.
    app::playFrame(run_.engine(), frontEnd, frame.seconds);
    playing_ = nullptr;
    ++next_;
    // If the scene unloaded during this frame, the ending is already there and must not be taken
    // again.
    if (done() && !ending_) takeEnding(ReplayEndPoint::FrameEnd);
}

void ReplayPlayer::supplyFrame(platform::Input& input) {
    if (!playing_) return;
    for (const ReplayEvent& event : playing_->during) apply(event, input);
}

void ReplayPlayer::sceneUnloading() {
    // The level left in the middle of a frame: its last, as it was recorded (or a replay gone
    // astray, which its ending then shows).
    if (started_ && !ending_) takeEnding(ReplayEndPoint::SceneLeft);
}

void ReplayPlayer::takeEnding(ReplayEndPoint at) {
    // Events heard after the last recorded frame had already acted when the recorder took its
    // digest, so they are applied before this one is taken. A level left in mid-frame has none.
    if (at == ReplayEndPoint::FrameEnd)
        for (const ReplayEvent& event : replay_.afterLast) apply(event, run_.input());
    ending_ = ReplayEnd{at, resultLine(run_.engine(), replay_.start), stateDigest(run_.engine())};
}

void ReplayPlayer::apply(const ReplayEvent& event, platform::Input& input) {
    using namespace platform::input;
    if (auto* button = std::get_if<ButtonEvent>(&event)) {
        platform::SceneObject* object = findByPath(run_.engine(), button->path);
        auto* ui = object ? object->getComponent<platform::UIButton>() : nullptr;
        // A path that finds no button drops the event, and the replay plays on.
        if (!ui) return;
        if (button->action == platform::ButtonAction::Press) ui->press();
        if (button->action == platform::ButtonAction::Release) ui->release();
        if (button->action == platform::ButtonAction::Click) ui->click();
        return;
    }
    if (auto* held = std::get_if<StickHeld>(&event)) {
        platform::SceneObject* object = findByPath(run_.engine(), held->path);
        if (auto* stick = object ? object->getComponent<platform::UIStick>() : nullptr)
            stick->hold(held->grip);
        return;
    }
    if (auto* advert = std::get_if<AdvertClosed>(&event)) return ads_.close(advert->watched);
    // Only the three raw input kinds remain. The compile-time test spares the other kinds a
    // conversion to InputEvent.
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, AxisMoved> || std::is_same_v<E, KeyChanged> ||
                          std::is_same_v<E, Tilted>)
                input.apply(platform::InputEvent(e));
        },
        event);
}

}  // namespace app
