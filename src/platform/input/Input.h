#pragma once
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputListener.h"
#include "platform/input/InputRecording.h"

namespace platform {

// The devices of one run as the game reads them: four axes, keys, device acceleration.
//
// Anyone (the window, a script, the autoplay) may post events at any time; they wait in a
// queue and are applied, in the order posted, at step 1 of the next frame. Every read during
// the frame sees the state step 1 left, so all of the frame agrees on it. Listeners hear each
// key change and tilt reading as it is applied, still inside step 1.
// - "Horizontal" and "Vertical" keep the last value posted; "Mouse X" and "Mouse Y" are the
//   movement of this frame: the values posted for it add up, and read 0 in a frame without any.
//   An axis of another name reads 0.
// - A key is held from its down to its up; it was pressed this frame if a down was applied at
//   this step 1 (even when its up followed), released likewise. A down for a held key is a
//   repeat and changes nothing.
// - While a replay plays, what devices post is dropped: the replay supplies every event.
// - Acceleration is (0, 0, 0) until the first reading (a desktop has no sensor).
// - Values that are not finite are dropped where they are posted.
class Input : public FrameService {
public:
    static constexpr std::array<std::string_view, 4> axisNames = {"Horizontal", "Vertical",
                                                                  "Mouse X", "Mouse Y"};
    static bool isAxis(std::string_view name);
    static std::string keyName(std::string_view key);  // the spelling keys are compared in

    void post(InputEvent event);

    float axis(std::string_view name) const;
    bool keyHeld(std::string_view key) const;
    bool keyPressed(std::string_view key) const;
    bool keyReleased(std::string_view key) const;
    const Vec3& acceleration() const { return acceleration_; }

    void addListener(InputListener& listener);
    void removeListener(InputListener& listener);
    void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    void setPlayback(InputPlayback* playback) { playback_ = playback; }
    // Applies EVENT at once and tells the listeners (step 1, from a replay).
    void apply(const InputEvent& event);

    void beginFrame(double realSeconds) override;

private:
    void change(const input::AxisMoved& e);
    void change(const input::KeyChanged& e);
    void change(const input::Tilted& e);
    template <class F>
    void tellListeners(F&& tell);

    std::vector<InputEvent> queue_;
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> pressed_;
    std::set<std::string, std::less<>> released_;
    Vec3 acceleration_{0.0f};
    std::vector<InputListener*> listeners_;
    InputRecorder* recorder_ = nullptr;
    InputPlayback* playback_ = nullptr;
};

}  // namespace platform
