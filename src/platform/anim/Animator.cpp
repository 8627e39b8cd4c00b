#include "platform/anim/Animator.h"

#include "platform/core/LoadError.h"
#include "platform/core/SceneObject.h"

namespace platform {

void FieldCodec<AnimationClip>::load(const nlohmann::json& j, AnimationClip& out,
                                     LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name")) failField("a clip {\"name\", \"length\"}", j);
    AnimationClip clip;
    FieldCodec<std::string>::load(j["name"], clip.name, ctx);
    if (j.contains("length")) FieldCodec<float>::load(j["length"], clip.length, ctx);
    if (j.contains("loop")) FieldCodec<bool>::load(j["loop"], clip.loop, ctx);
    if (clip.length <= 0.0f) throw LoadError("clip '" + clip.name + "' needs a length above 0");
    for (auto& e : j.value("events", nlohmann::json::array())) {
        AnimationEvent event;
        if (!e.is_object() || !e.contains("time") || !e.contains("call"))
            failField("an event {\"time\", \"call\"}", e);
        FieldCodec<float>::load(e["time"], event.time, ctx);
        FieldCodec<Binding>::load(e["call"], event.binding, ctx);
        clip.events.push_back(std::move(event));
    }
    out = std::move(clip);
}

void Animator::describe(ClassBuilder<Animator>& c) {
    c.field("clips", &Animator::clips)
        .field("defaultClip", &Animator::defaultClip)
        .field("speed", &Animator::speed)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .op("Play", &Animator::Play);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::consumeTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
}

const AnimationClip* Animator::findClip(const std::string& name) const {
    for (auto& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

void Animator::Play(const std::string& clipName) {
    if (!findClip(clipName)) return;
    current_ = clipName;
    time_ = 0.0f;
}

void Animator::onEnable() {
    if (current_.empty() && !defaultClip.empty()) Play(defaultClip);
}

void Animator::animate(float seconds) {
    const AnimationClip* clip = findClip(current_);
    if (!clip) return;
    const float from = time_;
    float to = from + seconds * speed;
    // Events fire when playback passes their time; an event at the very end fires once.
    const std::string playing = current_;
    for (auto& event : clip->events) {
        if (event.time > from && event.time <= to) {
            event.binding.invoke(engine());
            if (current_ != playing || !isActiveAndEnabled()) return;
        }
    }
    if (to >= clip->length) {
        if (clip->loop) {
            to = std::fmod(to, clip->length);
        } else {
            to = clip->length;
        }
    }
    time_ = to;
}

}  // namespace platform
