#include "platform/ui/PointerInput.h"

#include <algorithm>

#include "platform/ui/UIButton.h"
#include "platform/ui/UIHitTest.h"
#include "platform/ui/UIStick.h"

namespace platform {

namespace {

UIStick* stickOf(UIButton* button) {
    return button ? button->object().getComponent<UIStick>() : nullptr;
}

// Where the finger is as a share of the stick's radius from its middle.
StickGrip gripOf(const UIStick& stick, const UILayout& screen, float x, float y) {
    const ScreenRect r = screen.rectOf(stick.object());
    const float radius = std::max(std::min(r.width(), r.height()) / 2.0f, 1.0f);
    return UIStick::gripAt((x - (r.left + r.right) / 2.0f) / radius,
                           (y - (r.top + r.bottom) / 2.0f) / radius);
}

}  // namespace

void PointerInput::setScreen(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void PointerInput::beginFrame(double) {
    // A binding run here may queue nothing new, but take the list first all the same.
    const std::vector<Event> events = std::exchange(queued_, {});
    for (const Event& event : events) apply(event);
}

void PointerInput::cancelAll() {
    queued_.clear();
    while (!fingers_.empty()) {
        letGo(fingers_.begin()->first);
        fingers_.erase(fingers_.begin());
    }
}

void PointerInput::sceneUnloading() {
    // The buttons die with their scene; the fingers stay down but hold nothing.
    queued_.clear();
    for (auto& [finger, held] : fingers_) held = Ref<UIButton>();
}

void PointerInput::applyCovered(const Event& event) {
    // Fingers go down and slide on the cover; what they held before it came lets go, and the
    // cover hears where each is lifted.
    if (event.kind == Kind::Down) {
        letGo(event.finger);
        fingers_[event.finger] = Ref<UIButton>();
    }
    if (event.kind != Kind::Up) return;
    letGo(event.finger);
    fingers_.erase(event.finger);
    cover_->lifted(layout(), event.x, event.y);
}

void PointerInput::apply(const Event& event) {
    if (covered()) return applyCovered(event);
    const UILayout screen = layout();
    UIButton* under = buttonAt(engine_, screen, event.x, event.y);
    switch (event.kind) {
        case Kind::Down:
            letGo(event.finger);  // a down the window never ended
            fingers_[event.finger] = Ref<UIButton>();
            grab(event.finger, under);
            if (UIStick* stick = stickOf(fingers_[event.finger].get()))
                hold(*stick, gripOf(*stick, screen, event.x, event.y));
            break;
        case Kind::Move: {
            auto it = fingers_.find(event.finger);
            if (it == fingers_.end()) break;
            UIButton* held = it->second.get();
            // A stick keeps its finger wherever it slides.
            if (UIStick* stick = stickOf(held)) {
                hold(*stick, gripOf(*stick, screen, event.x, event.y));
                break;
            }
            if (held == under) break;
            if (held) letGo(event.finger);
            if (under && !under->pressBindings().empty()) grab(event.finger, under);
            break;
        }
        case Kind::Up: {
            auto it = fingers_.find(event.finger);
            if (it == fingers_.end()) break;
            UIButton* held = it->second.get();
            // A click needs the press to have lasted: a button that went inactive under the
            // finger was released then and does not click now.
            const bool released = letGo(event.finger);
            if (held && held == under && released) act(*held, ButtonAction::Click);
            fingers_.erase(event.finger);
            break;
        }
    }
}

void PointerInput::grab(FingerId finger, UIButton* button) {
    if (!button) return;
    fingers_[finger] = Ref<UIButton>(button);
    if (!button->pressed()) act(*button, ButtonAction::Press);
}

bool PointerInput::letGo(FingerId finger) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return false;
    UIButton* held = it->second.get();
    it->second = Ref<UIButton>();
    if (!held) return false;
    for (auto& [other, button] : fingers_)
        if (button.get() == held) return false;  // still held by another finger
    if (UIStick* stick = stickOf(held)) hold(*stick, {});
    return act(*held, ButtonAction::Release);
}

void PointerInput::hold(UIStick& stick, StickGrip grip) {
    if (replaying_ || stick.grip() == grip) return;
    stick.hold(grip);
    if (recorder_) recorder_->stickHeld(stick, grip);
}

bool PointerInput::act(UIButton& button, ButtonAction action) {
    if (replaying_) return false;
    const bool took = action == ButtonAction::Press     ? button.press()
                      : action == ButtonAction::Release ? button.release()
                                                        : button.click();
    if (took && recorder_) recorder_->buttonActed(button, action);
    return took;
}

}  // namespace platform
