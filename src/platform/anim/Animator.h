#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/core/Component.h"

namespace platform {

// An animation controller: bool and trigger parameters, playback speed, an enabled flag
// (its component flag) and states, one clip each, that transitions pick from the parameters.
// Every activation starts the default clip again from its beginning. A clip keys the local
// poses of named children, moves the object itself while root motion is on, curves float
// fields of components on the object, and calls operations by name from its events; a clip
// that does not loop holds its last pose at its end.
class Animator : public Component {
public:
    static void describe(ClassBuilder<Animator>& c);

    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    std::string defaultClip;
    float speed = 1.0f;
    bool applyRootMotion = false;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    // For events and buttons, whose call carries one argument.
    void SetBoolOn(const std::string& name) { SetBool(name, true); }
    void SetBoolOff(const std::string& name) { SetBool(name, false); }
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    bool triggerSet(const std::string& name) const;
    // Reads and clears a trigger.
    bool consumeTrigger(const std::string& name);
    void Play(const std::string& clipName);
    const std::string& currentClip() const { return current_; }
    float clipTime() const { return time_; }

    void onEnable() override;
    void animate(float seconds) override;

private:
    const AnimationClip* findClip(const std::string& name) const;
    void takeTransition();
    // Poses the object for playback moving from FROM to TO within CLIP.
    void pose(const AnimationClip& clip, float from, float to);
    void moveRoot(const TransformTrack& root, float from, float to);

    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::string current_;
    float time_ = 0.0f;
    bool atClipStart_ = false;  // events at the playback time itself still fire
    std::uint64_t plays_ = 0;   // counts Play calls, so an event that restarts a clip is seen
};

}  // namespace platform
