/*
 * Runs a burst as a countdown: Play loads the duration, update takes off the frame's time, and
 * playing and progress derive from what is left. A look crosses between enum and text through one
 * table, shared by loading, reading and setting. The names given in describe tie the fields and
 * Play to the class builder.
 */
#include "platform/render/ParticleEffect.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {
constexpr std::array<std::pair<ParticleLook, const char*>, 4> lookNames{
    {{ParticleLook::Sparks, "sparks"},
     {ParticleLook::Explosion, "explosion"},
     {ParticleLook::Smoke, "smoke"},
     {ParticleLook::Tracer, "tracer"}}};

// Writes OUT only on a match, so an unknown name leaves the old look in place.
bool lookNamed(const std::string& name, ParticleLook& out) {
    for (auto& [look, text] : lookNames)
        if (name == text) return out = look, true;
    return false;
}
}  // namespace

void FieldCodec<ParticleLook>::load(const nlohmann::json& j, ParticleLook& out, LoadContext&) {
    if (!j.is_string() || !lookNamed(j.get<std::string>(), out))
        failField("\"sparks\", \"explosion\", \"smoke\" or \"tracer\"", j);
}

Value FieldCodec<ParticleLook>::get(const ParticleLook& v) {
    for (auto& [look, text] : lookNames)
        if (look == v) return std::string(text);
    return {};
}

bool FieldCodec<ParticleLook>::set(const Value& v, ParticleLook& out) {
    const auto* name = v.as<std::string>();
    return name && lookNamed(*name, out);
}

void ParticleEffect::Play() {
    if (!isActiveAndEnabled()) return;
    // Playing again mid-burst restarts the countdown rather than extending it, and still counts as
    // a play.
    remaining_ = duration;
    ++plays_;
}

void ParticleEffect::update() {
    // The last step may pass zero, which ends playing: 0.01 left less 0.016 gives -0.006.
    if (remaining_ > 0.0f) remaining_ -= engine().deltaTime();
}

void ParticleEffect::describe(ClassBuilder<ParticleEffect>& c) {
    c.field("duration", &ParticleEffect::duration)
        .field("playOnEnable", &ParticleEffect::playOnEnable)
        .field("color", &ParticleEffect::color)
        .field("look", &ParticleEffect::look)
        .op("Play", &ParticleEffect::Play);
}

}  // namespace platform
