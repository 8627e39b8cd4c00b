/*
 * Plays one clip at a time on an object and switches clips by rules over bool and trigger
 * parameters. Each animate call first takes at most one transition, then advances the playback
 * time, poses the object and fires the events passed, in that order. Play is the single way into a
 * clip: transitions, activation and events all go through it, and the counter it raises tells a
 * running animate that an event has replaced the clip under it.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

SceneObject* childAt(SceneObject& root, const std::string& path) {
    SceneObject* at = &root;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        // For "Arm/Hand" the first pass takes "Arm" and moves start to 4, the second finds no
        // slash and takes "Hand" up to the path's end. A missing child ends the walk with null.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        at = at->findChild(path.substr(start, slash - start));
        start = slash + 1;
    }
    return at;
}

}  // namespace

void Animator::describe(ClassBuilder<Animator>& c) {
    c.field("clips", &Animator::clips)
        .field("transitions", &Animator::transitions)
        .field("defaultClip", &Animator::defaultClip)
        .field("speed", &Animator::speed)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .op("Play", &Animator::Play)
        .op("SetTrigger", &Animator::SetTrigger)
        .op("SetBoolOn", &Animator::SetBoolOn)
        .op("SetBoolOff", &Animator::SetBoolOff);
}

bool Animator::GetBool(const std::string& name) const {
    // A name never set reads as false, and find keeps the lookup from adding it.
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::triggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

bool Animator::consumeTrigger(const std::string& name) {
    if (!triggerSet(name)) return false;
    triggers_[name] = false;
    return true;
}

const AnimationClip* Animator::findClip(const std::string& name) const {
    for (auto& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

void Animator::Play(const std::string& clipName) {
    // An unknown name leaves the running clip as it is. Naming the current clip restarts it.
    if (!findClip(clipName)) return;
    current_ = clipName;
    time_ = 0.0f;
    atClipStart_ = true;
    ++plays_;
}

// A transformation model shown again must fold again, not sit at the end of its last run.
void Animator::onEnable() {
    // Cleared first so that an empty or unknown default leaves nothing playing, where Play alone
    // would keep the old clip. Bools and triggers survive.
    current_.clear();
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::takeTransition() {
    const AnimationClip* clip = findClip(current_);
    // Playback stops at exactly the length, so this turns true on the step after a clip reaches
    // its end, and never for a looping one.
    const bool ended = clip && !clip->loop && time_ >= clip->length;
    // List order is priority: the first transition whose conditions hold wins.
    for (const AnimatorTransition& t : transitions) {
        if (t.to == current_ || (!t.from.empty() && t.from != current_)) continue;
        if (!t.boolName.empty() && GetBool(t.boolName) != t.value) continue;
        if (t.atEnd && !ended) continue;
        // Tested last because it clears the trigger; any earlier and a transition failing another
        // condition would use it up.
        if (!t.trigger.empty() && !consumeTrigger(t.trigger)) continue;
        Play(t.to);
        return;
    }
}

void Animator::animate(float seconds) {
    takeTransition();
    const AnimationClip* clip = findClip(current_);
    float remaining = seconds * speed;
    // Zero, negative and NaN advances stop here, so nothing plays backwards, yet the transition
    // above has already been taken.
    if (!clip || !(remaining > 0.0f)) return;
    const std::uint64_t playing = plays_;
    // One pass per loop crossed, so events just after the wrap fire in the same frame.
    for (;;) {
        // With length 1, time 0.9 and an advance of 0.3, the first pass covers 0.9 to 1.0 and the
        // second 0 to 0.2.
        const float from = time_;
        const float end = from + remaining;
        const float to = std::min(end, clip->length);
        const bool fromStart = std::exchange(atClipStart_, false);
        // Posed, and the time stored, before any event fires, so an event sees the object where
        // this pass ends.
        pose(*clip, from, to);
        time_ = to;
        for (auto& event : clip->events) {
            // The range excludes its start, so an event on a step's boundary fires once. A fresh
            // start includes it, or events at time 0 would be missed.
            const bool reached = fromStart ? event.time >= from : event.time > from;
            if (!reached || event.time > to) continue;
            event.binding.invoke(engine());
            // The event started a clip or switched the controller off: the rest waits.
            if (plays_ != playing || !isActiveAndEnabled()) return;
        }
        // A finished clip that does not loop comes through here each step and is posed at its
        // length again, which holds the last pose.
        if (end < clip->length || !clip->loop) return;
        // A frame longer than whole loops plays only the last of them.
        remaining = std::fmod(end - clip->length, clip->length);
        time_ = 0.0f;
        atClipStart_ = true;
        // Landing exactly on the end leaves the events at time 0 for the next step, as
        // atClipStart_ stays set.
        if (remaining <= 0.0f) return;
    }
}

void Animator::pose(const AnimationClip& clip, float from, float to) {
    for (const ChildTrack& child : clip.children) {
        SceneObject* part = childAt(object(), child.path);
        // Parts, components and fields the object lacks are skipped, so the rest of the clip still
        // plays.
        if (!part) continue;
        if (child.track.drivesPosition()) part->setLocalPosition(child.track.positionAt(to));
        if (child.track.drivesRotation()) part->setLocalRotation(child.track.rotationAt(to));
        if (child.track.drivesScale()) part->setLocalScale(child.track.scaleAt(to));
    }
    if (applyRootMotion && clip.root) moveRoot(*clip.root, from, to);
    for (const FieldCurve& curve : clip.curves) {
        Component* target = object().componentByClass(curve.className);
        const FieldInfo* field = target ? target->classInfo().field(curve.field) : nullptr;
        if (field) field->set(*target, Value(curve.valueAt(to)));
    }
}

// The object moves by the root track's change, taken in the object's own frame.
void Animator::moveRoot(const TransformTrack& root, float from, float to) {
    SceneObject& self = object();
    if (root.drivesPosition()) {
        // Undoing the track's own rotation at FROM turns its step into the object's local frame.
        // Only changes are applied, so a loop carries on from where the object stands instead of
        // jumping back.
        const Quat frame =
            root.drivesRotation() ? glm::inverse(root.rotationAt(from)) : identityRotation();
        const Vec3 step = frame * (root.positionAt(to) - root.positionAt(from));
        // Must come before the rotation below, since the step is taken along the heading held at
        // FROM.
        self.setPosition(self.position() + self.rotation() * step);
    }
    if (root.drivesRotation())
        self.setRotation(self.rotation() * glm::inverse(root.rotationAt(from)) *
                         root.rotationAt(to));
}

}  // namespace platform
