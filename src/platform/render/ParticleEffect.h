#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// What a running effect looks like: a burst of sparks, an explosion (fireball, smoke and
// flying debris), a column of smoke from a wreck, or a shot's tracer (a glowing streak behind
// it, a muzzle flash as it leaves the gun).
enum class ParticleLook { Sparks, Explosion, Smoke, Tracer };

// Scene data writes a look as "sparks", "explosion", "smoke" or "tracer".
template <>
struct FieldCodec<ParticleLook> {
    static std::string typeName() { return "particle look"; }
    static void load(const nlohmann::json& j, ParticleLook& out, LoadContext& ctx);
    static Value get(const ParticleLook& v);
    static bool set(const Value& v, ParticleLook& out);
};

// A particle effect: headless it records its plays; the window draws a burst while it runs.
class ParticleEffect : public Component {
public:
    static void describe(ClassBuilder<ParticleEffect>& c);
    float duration = 1.0f;
    bool playOnEnable = true;
    Vec3 color{1.0f, 0.6f, 0.1f};
    ParticleLook look = ParticleLook::Sparks;

    void Play();
    bool playing() const { return remaining_ > 0.0f; }
    // How far the running burst is, 0 at its start to 1 at its end.
    float progress() const { return duration > 0.0f ? 1.0f - remaining_ / duration : 1.0f; }
    int plays() const { return plays_; }

    void onEnable() override {
        if (playOnEnable) Play();
    }
    void update() override;

private:
    float remaining_ = 0.0f;
    int plays_ = 0;
};

}  // namespace platform
