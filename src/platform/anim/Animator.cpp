#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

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
    atClipStart_ = true;
}

void Animator::onEnable() {
    if (current_.empty() && !defaultClip.empty()) Play(defaultClip);
}

void Animator::animate(float seconds) {
    const AnimationClip* clip = findClip(current_);
    float remaining = seconds * speed;
    if (!clip || remaining <= 0.0f) return;
    const std::string playing = current_;
    // One pass per loop crossed, so events just after the wrap fire in the same frame.
    for (;;) {
        const float from = time_;
        const float end = from + remaining;
        const float to = std::min(end, clip->length);
        for (auto& event : clip->events) {
            const bool reached = atClipStart_ ? event.time >= from : event.time > from;
            if (!reached || event.time > to) continue;
            event.binding.invoke(engine());
            if (current_ != playing) return;  // the event started another clip
            if (!isActiveAndEnabled()) {
                // Switched off by its own event: pick up after it when enabled again.
                time_ = event.time;
                atClipStart_ = false;
                return;
            }
        }
        time_ = to;
        atClipStart_ = false;
        if (end < clip->length || !clip->loop) return;
        // A frame longer than whole loops plays only the last of them.
        remaining = std::fmod(end - clip->length, clip->length);
        time_ = 0.0f;
        atClipStart_ = true;
        if (remaining <= 0.0f) return;
    }
}

}  // namespace platform
