#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameRun.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleBursts.h"
#include "platform/render/ParticleEffect.h"

namespace {

using platform::Billboard;
using platform::ParticleLook;

struct Seen {
    int glowing = 0;
    int covering = 0;
    int solid = 0;
    float highestCover = -1e9f;  // the top of the smoke, above the effect's place
    float widest = 0.0f;          // furthest any particle is from the effect's place
};

class ParticleLooks : public ::testing::Test {
protected:
    ParticleLooks() : engine_(ROBOCAR_ASSETS_DIR) { app::registerAllClasses(); }

    platform::ParticleEffect& effect(ParticleLook look, float duration) {
        auto& object = engine_.createObject("Boom");
        object.setPosition({10, 2, 30});
        auto& e = engine_.addComponent<platform::ParticleEffect>(object);
        e.look = look;
        e.duration = duration;
        e.playOnEnable = false;
        return e;
    }
    // What the effect shows SECONDS after it was played.
    Seen at(platform::ParticleEffect& e, double seconds) {
        e.Play();
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine_.runFrame(0.05);
        std::vector<Billboard> particles;
        addParticles(e, particles);
        Seen seen;
        const platform::Vec3 origin = e.object().position();
        for (const auto& p : particles) {
            (p.glows ? seen.glowing : seen.covering) += p.alpha > 0.01f ? 1 : 0;
            seen.solid += p.solid ? 1 : 0;
            if (!p.glows) seen.highestCover = std::max(seen.highestCover, p.position.y - origin.y);
            seen.widest = std::max(seen.widest, glm::length(p.position - origin));
        }
        return seen;
    }
    platform::Engine engine_;
};

// An explosion opens as a fireball with debris thrown out of it, turns to smoke that climbs,
// and leaves nothing glowing at its end; sparks only glow.
TEST_F(ParticleLooks, AnExplosionIsAFireballThenSmokeAndDebris) {
    auto& boom = effect(ParticleLook::Explosion, 1.2f);
    const Seen start = at(boom, 0.1);
    EXPECT_GT(start.glowing, 5) << "fireball";
    EXPECT_GT(start.solid, 5) << "debris";
    const Seen later = at(boom, 0.9);
    EXPECT_EQ(later.glowing, 0) << "the fireball has burnt out";
    EXPECT_GT(later.covering, 5) << "smoke";
    EXPECT_GT(later.highestCover, 2.0f) << "the smoke rises";
    EXPECT_GT(later.widest, start.widest) << "debris flies out";

    auto& sparks = effect(ParticleLook::Sparks, 0.4f);
    const Seen burst = at(sparks, 0.1);
    EXPECT_GT(burst.glowing, 5);
    EXPECT_EQ(burst.covering, 0);
}

// A wreck's smoke keeps rising through the effect and dies down at its end.
TEST_F(ParticleLooks, AWreckSmokesUntilItsEffectEnds) {
    auto& wreck = effect(ParticleLook::Smoke, 4.0f);
    for (double seconds : {0.5, 2.0}) {
        const Seen seen = at(wreck, seconds);
        EXPECT_GT(seen.covering, 5) << seconds;
        EXPECT_GT(seen.highestCover, 2.0f) << seconds;
        EXPECT_EQ(seen.glowing, 0) << seconds;
    }
    EXPECT_EQ(at(wreck, 3.99).covering, 0);
}

// A tracer trails behind its shot, against the way it flies, and flares at the muzzle only
// as the shot leaves it.
TEST_F(ParticleLooks, ATracerTrailsItsShotAndFlaresOnlyAtTheStart) {
    auto& tracer = effect(ParticleLook::Tracer, 5.0f);
    tracer.object().setRotation(platform::rotationFromEulerDegrees({0, 90, 0}));  // along +x
    const Seen leaving = at(tracer, 0.0);
    const Seen flying = at(tracer, 0.5);
    EXPECT_GT(leaving.glowing, flying.glowing) << "the muzzle flash";
    EXPECT_EQ(flying.covering, 0);
    std::vector<Billboard> beads;
    addParticles(tracer, beads);
    ASSERT_FALSE(beads.empty());
    for (const auto& bead : beads) EXPECT_LE(bead.position.x, 10.0f + 1e-4f) << "behind the shot";
    EXPECT_LT(beads.back().position.x, 9.0f) << "a streak, not a dot";
}

}  // namespace
