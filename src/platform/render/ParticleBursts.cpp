#include "platform/render/ParticleBursts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEffect.h"

namespace platform {

namespace {

constexpr int sparksPerBurst = 14;
constexpr int fireballPuffs = 12;
constexpr int smokePuffs = 10;
constexpr int debrisChunks = 8;
constexpr int smokeColumnPuffs = 12;
constexpr float smokePuffRiseSeconds = 1.33f;  // from the wreck to the column's top
constexpr int tracerBeads = 6;
constexpr float tracerLength = 4.0f;
constexpr int flashPetals = 5;
constexpr float muzzleFlashSeconds = 0.06f;

// A number in 0..1 that is the same for the same effect and particle every frame.
float hashed(std::uint64_t seed, int index, int channel) {
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index) * 131 +
                      static_cast<std::uint64_t>(channel) * 7919;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<float>(x % 10007) / 10006.0f;
}

// The same for the same effect's name and play in every run, whatever else the scene holds.
std::uint64_t burstSeed(const ParticleEffect& effect) {
    std::uint64_t seed = 1469598103934665603ull;
    for (unsigned char c : effect.object().name()) seed = (seed ^ c) * 1099511628211ull;
    return seed + static_cast<std::uint64_t>(effect.plays());
}

// A direction out of the ground plane's upper half, with UPWARD lifting it.
Vec3 outward(std::uint64_t seed, int i, float upward) {
    return glm::normalize(Vec3(hashed(seed, i, 0) - 0.5f, hashed(seed, i, 1) * upward,
                               hashed(seed, i, 2) - 0.5f) +
                          Vec3(0, 0.05f, 0));
}

// Rises to full from 0 over the first RISE of the effect, falls back to 0 at its end.
float swell(float t, float rise) {
    return t < rise ? t / rise : 1.0f - (t - rise) / (1.0f - rise);
}

struct Burst {
    std::uint64_t seed;
    float t;      // progress, 0..1
    float scale;  // the effect object's size
    Vec3 origin;
    Vec3 colour;
    Vec3 forward;    // the effect object's forward axis
    float duration;  // seconds
};

// Sparks fly out from the effect's place, grow, then fade and fall.
void addSparks(const Burst& b, std::vector<Billboard>& out) {
    for (int i = 0; i < sparksPerBurst; ++i) {
        const float speed = 0.6f + hashed(b.seed, i, 3) * 1.4f;
        Billboard spark;
        spark.position = b.origin + outward(b.seed, i, 0.8f) * speed * b.scale * (0.3f + 2.2f * b.t) +
                         Vec3(0, -0.8f * b.t * b.t * b.scale, 0);
        spark.size = b.scale * (0.35f + 0.5f * hashed(b.seed, i, 4)) * (1.0f - 0.5f * b.t);
        // The core of the burst is brighter than its edge.
        spark.colour = glm::mix(Vec3(1.0f, 0.95f, 0.7f), b.colour, std::min(1.0f, b.t * 2.5f));
        spark.alpha = 1.0f - b.t * b.t;
        out.push_back(spark);
    }
}

// The fireball swells fast from a white-hot core through the effect's colour to a dull red,
// and is gone after two thirds of the effect.
void addFireball(const Burst& b, std::vector<Billboard>& out) {
    const float life = std::clamp(b.t / 0.65f, 0.0f, 1.0f);
    if (life >= 1.0f) return;
    const float reach = b.scale * 1.6f * std::sqrt(life);
    for (int i = 0; i < fireballPuffs; ++i) {
        Billboard puff;
        puff.position = b.origin + outward(b.seed, i, 1.2f) * reach * hashed(b.seed, i, 3) +
                        Vec3(0, 0.6f * b.scale * life, 0);
        puff.size = b.scale * (0.9f + 0.7f * hashed(b.seed, i, 4)) * (0.5f + life);
        const Vec3 hot(1.0f, 0.95f, 0.75f);
        const Vec3 dull(0.7f, 0.12f, 0.04f);
        puff.colour = life < 0.35f ? glm::mix(hot, b.colour, life / 0.35f)
                                   : glm::mix(b.colour, dull, (life - 0.35f) / 0.65f);
        // Puffs overlap and add up: each alone is faint enough that the ball stays orange.
        puff.alpha = 0.55f * (1.0f - life * life);
        out.push_back(puff);
    }
}

// Dark smoke billows up where the fireball was and thins out as it rises.
void addBillowingSmoke(const Burst& b, std::vector<Billboard>& out) {
    const float life = std::clamp((b.t - 0.12f) / 0.88f, 0.0f, 1.0f);
    if (life <= 0.0f || life >= 1.0f) return;
    for (int i = 0; i < smokePuffs; ++i) {
        Billboard puff;
        puff.position = b.origin + outward(b.seed, i + 100, 0.6f) * b.scale * (0.6f + 1.2f * life) +
                        Vec3(0, b.scale * (0.5f + 2.5f * life), 0);
        puff.size = b.scale * (1.0f + 0.5f * hashed(b.seed, i + 100, 4)) * (0.8f + 1.2f * life);
        puff.colour = Vec3(0.22f + 0.12f * life);
        puff.alpha = 0.75f * swell(life, 0.2f);
        puff.glows = false;
        out.push_back(puff);
    }
}

// Chunks thrown out and up, falling back under their weight.
void addDebris(const Burst& b, std::vector<Billboard>& out) {
    const float seconds = b.t * 1.2f;
    for (int i = 0; i < debrisChunks; ++i) {
        const Vec3 throwDirection = outward(b.seed, i + 200, 1.6f);
        const float speed = b.scale * (5.0f + 5.0f * hashed(b.seed, i + 200, 3));
        Vec3 at = b.origin + throwDirection * speed * seconds + Vec3(0, -6.0f * seconds * seconds, 0);
        at.y = std::max(at.y, b.origin.y - 0.5f * b.scale);
        Billboard chunk;
        chunk.position = at;
        chunk.size = b.scale * (0.1f + 0.1f * hashed(b.seed, i + 200, 4));
        chunk.colour = Vec3(0.12f, 0.1f, 0.09f);
        chunk.alpha = std::clamp((1.0f - b.t) / 0.3f, 0.0f, 1.0f);
        chunk.glows = false;
        chunk.solid = true;
        out.push_back(chunk);
    }
}

// A wreck's smoke: puffs rise from it one after another, widen and thin out, and the whole
// column dies down toward the effect's end.
void addSmokeColumn(const Burst& b, std::vector<Billboard>& out) {
    const float dying = std::clamp((1.0f - b.t) / 0.3f, 0.0f, 1.0f);
    const float seconds = b.t * b.duration;
    for (int i = 0; i < smokeColumnPuffs; ++i) {
        // Each puff loops from the wreck to the top of the column, at its own phase, at the
        // same pace however long the wreck smokes.
        const float rise =
            std::fmod(seconds / smokePuffRiseSeconds + static_cast<float>(i) / smokeColumnPuffs,
                      1.0f);
        Billboard puff;
        puff.position = b.origin + Vec3((hashed(b.seed, i, 0) - 0.5f) * b.scale * (0.5f + rise),
                                        b.scale * (0.5f + 5.0f * rise),
                                        (hashed(b.seed, i, 2) - 0.5f) * b.scale * (0.5f + rise));
        puff.size = b.scale * (0.6f + 1.4f * rise);
        puff.colour = glm::mix(b.colour, Vec3(0.4f), rise);
        puff.alpha = 0.85f * (1.0f - rise) * std::min(1.0f, rise * 6.0f) * dying;
        puff.glows = false;
        out.push_back(puff);
    }
}

// A shot's streak: glowing beads trailing back from it along its flight, and for its first
// moment a muzzle flash round it, at the gun it is leaving.
void addTracer(const Burst& b, std::vector<Billboard>& out) {
    const float seconds = b.t * b.duration;
    for (int i = 0; i < tracerBeads; ++i) {
        const float back = static_cast<float>(i) / tracerBeads;
        Billboard bead;
        bead.position = b.origin - b.forward * (back * tracerLength * std::min(1.0f, seconds * 20.0f));
        bead.size = b.scale * 0.4f * (1.0f - 0.6f * back);
        bead.colour = glm::mix(Vec3(1.0f, 0.97f, 0.85f), b.colour, back);
        bead.alpha = 0.9f * (1.0f - back);
        out.push_back(bead);
    }
    if (seconds >= muzzleFlashSeconds) return;
    const float flash = 1.0f - seconds / muzzleFlashSeconds;
    for (int i = 0; i < flashPetals; ++i) {
        Billboard petal;
        petal.position = b.origin + outward(b.seed, i, 0.6f) * (0.25f * b.scale) +
                         b.forward * (0.2f * b.scale * static_cast<float>(i % 2));
        petal.size = b.scale * (0.7f + 0.5f * hashed(b.seed, i, 4)) * (0.6f + 0.4f * flash);
        petal.colour = Vec3(1.0f, 0.85f, 0.45f);
        petal.alpha = flash;
        out.push_back(petal);
    }
}

}  // namespace

void addParticles(const ParticleEffect& effect, std::vector<Billboard>& out) {
    const SceneObject& object = effect.object();
    const Burst burst{burstSeed(effect), std::clamp(effect.progress(), 0.0f, 1.0f),
                      std::max(0.3f, glm::length(object.lossyScale()) / 1.732f), object.position(),
                      effect.color, object.forward(), effect.duration};
    switch (effect.look) {
    case ParticleLook::Sparks:
        addSparks(burst, out);
        break;
    case ParticleLook::Explosion:
        addBillowingSmoke(burst, out);
        addDebris(burst, out);
        addFireball(burst, out);
        break;
    case ParticleLook::Smoke:
        addSmokeColumn(burst, out);
        break;
    case ParticleLook::Tracer:
        addTracer(burst, out);
        break;
    }
}

}  // namespace platform
