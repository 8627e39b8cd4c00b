#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/ui/ButtonRecording.h"
#include "platform/ui/UILayout.h"

namespace platform {

class UIButton;
class UIStick;
struct StickGrip;

// What may lie over every button (an advert): while it covers the screen it takes the
// fingers, and a finger lifted there is its own to answer.
class ScreenCover {
public:
    virtual ~ScreenCover() = default;
    virtual bool covering() const = 0;
    virtual void lifted(const UILayout& screen, float x, float y) = 0;
};

// The touch layer: every finger is its own pointer, and the mouse is one more finger.
// Fingers press, hold and release the on-screen buttons through the same hit test the screen
// is drawn by. The window and scripts queue what fingers do; it happens at the frame's first
// step, where button bindings run.
//
// A finger that goes down on a button presses it; lifted over it, it clicks it. Sliding off a
// held button releases it without a click; sliding onto a button that is held down (a pedal, a
// gun) presses it. A button held by two fingers stays pressed until the last one lets go.
// Fingers, keys and scripts all reach buttons through act(), and fingers move sticks through
// hold(): the points a recording hears and a replay takes over. While a replay plays, nothing
// else reaches a button or a stick.
class PointerInput : public FrameService {
public:
    static constexpr const char* serviceName = "touch layer";
    using FingerId = std::int64_t;
    static constexpr FingerId mouseFinger = -1;

    explicit PointerInput(const Engine& engine) : engine_(engine) {}

    // The screen the pointers are on, in pixels (the window's; 1280 x 720 for scripts).
    void setScreen(int width, int height);
    UILayout layout() const { return UILayout(width_, height_); }

    void down(FingerId finger, float x, float y) { queued_.push_back({Kind::Down, finger, x, y}); }
    void move(FingerId finger, float x, float y) { queued_.push_back({Kind::Move, finger, x, y}); }
    void up(FingerId finger, float x, float y) { queued_.push_back({Kind::Up, finger, x, y}); }
    // Every finger lifts without a click (the window lost its focus).
    void cancelAll();

    std::size_t fingersDown() const { return fingers_.size(); }

    // Works BUTTON as ACTION says; false when the button cannot take it (or a replay plays).
    bool act(UIButton& button, ButtonAction action);
    void setRecorder(ButtonRecorder* recorder) { recorder_ = recorder; }
    void setCover(ScreenCover* cover) { cover_ = cover; }
    bool covered() const { return cover_ && cover_->covering(); }
    void setReplaying(bool replaying) { replaying_ = replaying; }

    void beginFrame(double realSeconds) override;
    void sceneUnloading() override;

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        FingerId finger;
        float x, y;
    };
    void apply(const Event& event);
    void applyCovered(const Event& event);
    void grab(FingerId finger, UIButton* button);
    // Lets go of what FINGER holds; true when that released the button itself.
    bool letGo(FingerId finger);
    void hold(UIStick& stick, StickGrip grip);

    const Engine& engine_;
    int width_ = 1280;
    int height_ = 720;
    std::vector<Event> queued_;
    std::map<FingerId, Ref<UIButton>> fingers_;  // every finger down, with what it holds
    ButtonRecorder* recorder_ = nullptr;
    ScreenCover* cover_ = nullptr;
    bool replaying_ = false;
};

}  // namespace platform
