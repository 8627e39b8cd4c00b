#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// An event at a time of a clip: calls its binding when playback passes that time.
struct AnimationEvent {
    float time = 0.0f;
    Binding binding;
};

// A clip as data: a length, whether it loops, and its events.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

template <>
struct FieldCodec<AnimationClip> {
    // {"name": "Intro", "length": 6, "loop": false, "events": [{"time": 6, "call": BINDING}]}
    static void load(const nlohmann::json& j, AnimationClip& out, LoadContext& ctx);
    static Value get(const AnimationClip& clip) { return clip.name; }
    static bool set(const Value&, AnimationClip&) { return false; }
};

// An animation controller: bool and trigger parameters, playback speed, an enabled flag
// (its component flag) and clips whose events call operations by name.
// The default clip starts when the controller is enabled.
class Animator : public Component {
public:
    static void describe(ClassBuilder<Animator>& c);

    std::vector<AnimationClip> clips;
    std::string defaultClip;
    float speed = 1.0f;
    bool applyRootMotion = false;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    // Reads and clears a trigger.
    bool consumeTrigger(const std::string& name);
    void Play(const std::string& clipName);
    const std::string& currentClip() const { return current_; }

    void onEnable() override;
    void animate(float seconds) override;

private:
    const AnimationClip* findClip(const std::string& name) const;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::string current_;
    float time_ = 0.0f;
    bool atClipStart_ = false;  // events at the playback time itself still fire
};

}  // namespace platform
