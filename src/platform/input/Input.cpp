/*
 * Turns posted input events into the state that is read during a frame. Events wait in a queue
 * until beginFrame, which clears the per-frame values and then applies the queue in posting order,
 * or lets a playback supply the frame instead. Applying an event shows it to the recorder, updates
 * the state and, for keys and tilt, tells the listeners. Held keys, tilt and the two direction
 * axes last across frames.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {
bool finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps NaN and infinity out of the state, where a bad direction axis would last until the next
// event for it.
bool hasFiniteValues(const InputEvent& event) {
    if (auto* axis = std::get_if<input::AxisMoved>(&event)) return std::isfinite(axis->value);
    if (auto* tilt = std::get_if<input::Tilted>(&event)) return finite(tilt->acceleration);
    return true;
}
}  // namespace

bool Input::isAxis(std::string_view name) {
    return std::find(axisNames.begin(), axisNames.end(), name) != axisNames.end();
}

std::string Input::keyName(std::string_view key) {
    std::string name(key);
    // The unsigned char parameter matters: tolower is undefined for negative char values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void Input::post(InputEvent event) {
    // Input posted during playback is dropped, not held back for later.
    if (!playback_ && hasFiniteValues(event)) queue_.push_back(std::move(event));
}

float Input::axis(std::string_view name) const {
    if (name == "Horizontal") return horizontal_;
    if (name == "Vertical") return vertical_;
    if (name == "Mouse X") return mouseX_;
    if (name == "Mouse Y") return mouseY_;
    return 0.0f;
}

bool Input::keyHeld(std::string_view key) const { return held_.contains(keyName(key)); }
bool Input::keyPressed(std::string_view key) const { return pressed_.contains(keyName(key)); }
bool Input::keyReleased(std::string_view key) const { return released_.contains(keyName(key)); }

void Input::addListener(InputListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void Input::removeListener(InputListener& listener) { std::erase(listeners_, &listener); }

void Input::beginFrame(double) {
    mouseX_ = mouseY_ = 0.0f;
    pressed_.clear();
    released_.clear();
    if (playback_) return playback_->supplyFrame(*this);
    // A listener's bindings may post more input; that waits for the next frame.
    const std::vector<InputEvent> events = std::exchange(queue_, {});
    for (auto& event : events) apply(event);
}

void Input::apply(const InputEvent& event) {
    // Recorded before the state changes, so even a repeated key-down that changes nothing reaches
    // the recorder.
    if (recorder_) recorder_->inputApplied(event);
    std::visit([this](auto& e) { change(e); }, event);
}

void Input::change(const input::AxisMoved& e) {
    if (e.axis == "Horizontal") horizontal_ = e.value;
    if (e.axis == "Vertical") vertical_ = e.value;
    // Mouse moves add up within a frame, 0.2 and 0.3 giving 0.5, while the direction axes keep the
    // last value.
    if (e.axis == "Mouse X") mouseX_ += e.value;
    if (e.axis == "Mouse Y") mouseY_ += e.value;
}

void Input::change(const input::KeyChanged& e) {
    const std::string key = keyName(e.key);
    // Only real changes pass: a second down of a held key or an up of a key not held ends here. A
    // down and up in one frame leave the key both pressed and released, but not held.
    if (e.down ? !held_.insert(key).second : held_.erase(key) == 0) return;
    (e.down ? pressed_ : released_).insert(key);
    tellListeners([&](InputListener& l) { l.keyChanged(key, e.down); });
}

void Input::change(const input::Tilted& e) {
    acceleration_ = e.acceleration;
    tellListeners([&](InputListener& l) { l.accelerationRead(acceleration_); });
}

template <class F>
void Input::tellListeners(F&& tell) {
    // A listener's bindings may switch listeners on or off: each one still listening is told.
    const std::vector<InputListener*> listeners = listeners_;
    // The copy keeps the loop valid while listeners_ changes. One added meanwhile first hears the
    // next event; one removed is skipped without being dereferenced.
    for (auto* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            tell(*listener);
}

}  // namespace platform
