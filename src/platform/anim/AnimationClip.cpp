/*
 * Turns clip JSON into checked keyframe data and samples that data at a given time. The codec's
 * load builds a clip through the helpers, which reject malformed input. The sampling methods then
 * run without checks of their own: they count on tracks that have keys, in order of time, agreeing
 * on which of position, rotation and scale they give. Each sampler asks between for a key and a
 * fraction, gets the following key from next, and blends the two.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/LoadError.h"

namespace platform {

namespace {

// The pair of keys around TIME and how far between them it lies; held outside them.
template <class Key>
std::pair<const Key*, float> between(const std::vector<Key>& keys, float time) {
    // Needs at least one key, since front and back are read unchecked. At or before the first key
    // the fraction is 0, so that key's value holds.
    if (time <= keys.front().time) return {&keys.front(), 0.0f};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        // TIME lies after key i - 1 and no later than key i here. With keys at 0, 1 and 3, a TIME
        // of 2 gives the key at 1 and (2 - 1) / 2 = 0.5. Two keys at one time make a jump: at
        // exactly that time the earlier value is used, just after it the later one.
        const float span = keys[i].time - keys[i - 1].time;
        return {&keys[i - 1], span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f};
    }
    return {&keys.back(), 0.0f};
}

template <class Key>
const Key& next(const std::vector<Key>& keys, const Key* key) {
    // KEY must point into KEYS itself, as the last key is recognised by its address. It is its own
    // successor, so blending past the end yields it unchanged.
    return key == &keys.back() ? *key : *(key + 1);
}

float loadTime(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("time")) failField("a key {\"time\", ...}", j);
    float time = 0.0f;
    FieldCodec<float>::load(j["time"], time, ctx);
    // NaN is refused here because it would pass the order check below, whose comparison is false
    // for it.
    if (!std::isfinite(time) || time < 0.0f) throw LoadError("a key's time must be 0 or more");
    return time;
}

template <class Key>
void checkOrder(const std::vector<Key>& keys, const std::string& what) {
    // An empty list would leave between nothing to read. Equal times pass the loop below; only a
    // step back in time fails.
    if (keys.empty()) throw LoadError(what + " needs at least one key");
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time)
            throw LoadError(what + ": keys must come in order of time");
}

TransformTrack loadTrack(const nlohmann::json& keys, const std::string& what, LoadContext& ctx) {
    if (!keys.is_array()) failField("an array of keys", keys);
    TransformTrack track;
    for (auto& k : keys) {
        TransformKey key;
        key.time = loadTime(k, ctx);
        // emplace makes the optional hold a value for the codec to fill. A member left out stays
        // empty, which is how the track tells what it drives.
        if (k.contains("position"))
            FieldCodec<Vec3>::load(k["position"], key.position.emplace(), ctx);
        if (k.contains("scale")) FieldCodec<Vec3>::load(k["scale"], key.scale.emplace(), ctx);
        if (k.contains("euler")) {
            Vec3 degrees(0.0f);
            FieldCodec<Vec3>::load(k["euler"], degrees, ctx);
            // Converted once at load, so playback can slerp between quaternions rather than mix
            // angles.
            key.rotation = rotationFromEulerDegrees(degrees);
        }
        track.keys.push_back(key);
    }
    checkOrder(track.keys, what);
    // The drives methods look at the first key alone, so a later key without a position would make
    // positionAt read an empty optional.
    for (auto& key : track.keys)
        if (key.position.has_value() != track.drivesPosition() ||
            key.rotation.has_value() != track.drivesRotation() ||
            key.scale.has_value() != track.drivesScale())
            throw LoadError(what + ": every key gives the same of position, euler and scale");
    return track;
}

FieldCurve loadCurve(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("class") || !j.contains("field") || !j.contains("keys"))
        failField("a curve {\"class\", \"field\", \"keys\"}", j);
    FieldCurve curve;
    FieldCodec<std::string>::load(j["class"], curve.className, ctx);
    FieldCodec<std::string>::load(j["field"], curve.field, ctx);
    // The class must be registered before the clip loads. Playback looks both names up again on
    // the object it animates.
    const ClassInfo* info = ClassRegistry::instance().find(curve.className);
    if (!info) throw LoadError("a curve names the unknown class '" + curve.className + "'");
    if (!info->field(curve.field))
        throw LoadError("a curve names '" + curve.field + "', which " + curve.className +
                        " does not have");
    if (!j["keys"].is_array()) failField("an array of keys", j["keys"]);
    for (auto& k : j["keys"]) {
        FieldCurve::Key key;
        key.time = loadTime(k, ctx);
        if (!k.contains("value")) failField("a key {\"time\", \"value\"}", k);
        FieldCodec<float>::load(k["value"], key.value, ctx);
        curve.keys.push_back(key);
    }
    checkOrder(curve.keys, "curve of " + curve.className + "." + curve.field);
    return curve;
}

}  // namespace

// Call only when drivesPosition is true, as the optionals are read unchecked; rotationAt and
// scaleAt need their own flags likewise.
Vec3 TransformTrack::positionAt(float time) const {
    auto [key, t] = between(keys, time);
    return glm::mix(*key->position, *next(keys, key).position, t);
}

Quat TransformTrack::rotationAt(float time) const {
    auto [key, t] = between(keys, time);
    return glm::slerp(*key->rotation, *next(keys, key).rotation, t);
}

Vec3 TransformTrack::scaleAt(float time) const {
    auto [key, t] = between(keys, time);
    return glm::mix(*key->scale, *next(keys, key).scale, t);
}

float FieldCurve::valueAt(float time) const {
    auto [key, t] = between(keys, time);
    // With values 7 at time 0 and 9 at time 2, a time of 0.5 gives a fraction of 0.25 and 7 + 2 *
    // 0.25 = 7.5.
    return key->value + (next(keys, key).value - key->value) * t;
}

void FieldCodec<AnimationClip>::load(const nlohmann::json& j, AnimationClip& out,
                                     LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name")) failField("a clip {\"name\", \"length\"}", j);
    // Filled apart from OUT and moved into it last, so a failed load leaves OUT as it was.
    AnimationClip clip;
    FieldCodec<std::string>::load(j["name"], clip.name, ctx);
    if (j.contains("length")) FieldCodec<float>::load(j["length"], clip.length, ctx);
    if (j.contains("loop")) FieldCodec<bool>::load(j["loop"], clip.loop, ctx);
    // Written as a negation so that NaN fails too. Looping playback takes a remainder by this
    // length, so it cannot be 0.
    if (!(clip.length > 0.0f)) throw LoadError("clip '" + clip.name + "' needs a length above 0");
    try {
        // A missing list counts as empty, here and for children and curves.
        for (auto& e : j.value("events", nlohmann::json::array())) {
            AnimationEvent event;
            if (!e.is_object() || !e.contains("time") || !e.contains("call"))
                failField("an event {\"time\", \"call\"}", e);
            FieldCodec<float>::load(e["time"], event.time, ctx);
            FieldCodec<Binding>::load(e["call"], event.binding, ctx);
            clip.events.push_back(std::move(event));
        }
        for (auto& c : j.value("children", nlohmann::json::array())) {
            if (!c.is_object() || !c.contains("path") || !c.contains("keys"))
                failField("a child track {\"path\", \"keys\"}", c);
            ChildTrack child;
            FieldCodec<std::string>::load(c["path"], child.path, ctx);
            child.track = loadTrack(c["keys"], "track of '" + child.path + "'", ctx);
            clip.children.push_back(std::move(child));
        }
        if (j.contains("root")) {
            const auto& root = j["root"];
            if (!root.is_object() || !root.contains("keys")) failField("{\"keys\": [...]}", root);
            clip.root = loadTrack(root["keys"], "root track", ctx);
        }
        for (auto& c : j.value("curves", nlohmann::json::array()))
            clip.curves.push_back(loadCurve(c, ctx));
    } catch (const LoadError& e) {
        throw LoadError("clip '" + clip.name + "': " + e.what());
    }
    out = std::move(clip);
}

}  // namespace platform
