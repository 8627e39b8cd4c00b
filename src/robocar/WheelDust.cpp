/*
 * Turns wheel contact and skid readings into short-lived dust sprites. Each fixed step works out a
 * dust rate for every rear wheel on the ground, saves it up in owed_ and emits a puff per whole
 * unit. The frame update moves and ages the puffs, and addBillboards turns the live ones into
 * sprites without changing them. All of them share one pool, in which an age below life is the
 * only mark of a live puff.
 */
#include "robocar/WheelDust.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/VehicleBody.h"

namespace game {

using platform::Vec3;

namespace {

constexpr float walkingPace = 6.0f;
constexpr float roadDust = 0.5f;  // a skid on a road raises this share of the dust
const Vec3 dryEarth(0.9f, 0.85f, 0.74f);

// A number in 0..1, the same for the same puff and channel in every run: the dust draws on no
// random numbers of the game's, so it cannot change how a level plays.
float scatter(std::uint64_t puff, int channel) {
    std::uint64_t x = puff * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(channel) * 7919;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    // The remainder runs from 0 to 10006, so both 0 and 1 can come out.
    return static_cast<float>(x % 10007) / 10006.0f;
}

}  // namespace

void WheelDust::describe(platform::ClassBuilder<WheelDust>& c) {
    c.field("offRoadRate", &WheelDust::offRoadRate)
        .field("skidRate", &WheelDust::skidRate)
        .field("fullDustSpeed", &WheelDust::fullDustSpeed)
        .field("puffSeconds", &WheelDust::puffSeconds);
}

std::size_t WheelDust::puffsShown() const {
    return static_cast<std::size_t>(
        std::count_if(pool_.begin(), pool_.end(), [](const Puff& p) { return p.age < p.life; }));
}

void WheelDust::start() { tyres_.findRoads(engine()); }

void WheelDust::fixedUpdate() {
    const auto* car = object().getComponent<platform::VehicleBody>();
    if (!car) return;
    const auto step = static_cast<float>(platform::Engine::fixedStepSeconds);
    tyres_.read(*car, step);
    // With the default fullDustSpeed of 18, a speed of 12 gives (12 - 6) / (18 - 6) = 0.5. The 0.1
    // floor keeps the divisor positive when fullDustSpeed is set at or below walking pace.
    const float pace = std::clamp(
        (tyres_.speed() - walkingPace) / std::max(fullDustSpeed - walkingPace, 0.1f), 0.0f, 1.0f);
    for (std::size_t i = 0; i < tyres_.wheelCount(); ++i) {
        const WheelContact& wheel = tyres_.wheel(i);
        const platform::SceneObject* hub = car->wheels[i].get();
        // Rear means behind the car object's own origin, whatever the wheel's index; a wheel
        // without a hub object raises no dust.
        const bool rear = hub && object().inverseTransformPoint(hub->position()).z < 0.0f;
        if (!wheel.touching || !rear) {
            // Drops the saved fraction, so a wheel that touches down again starts from nothing.
            owed_[i] = 0.0f;
            continue;
        }
        const float rate = wheel.onRoad ? skidRate * roadDust * tyres_.skid()
                                        : offRoadRate * pace + skidRate * tyres_.skid();
        // The fraction left over carries into the next step: a rate of 10 with a step of 0.02 s
        // would add 0.2 a time, about one puff every five steps.
        for (owed_[i] += rate * step; owed_[i] >= 1.0f; owed_[i] -= 1.0f)
            emit(wheel, !wheel.onRoad);
    }
}

void WheelDust::emit(const WheelContact& wheel, bool heavy) {
    const std::uint64_t n = ++thrown_;
    // Slots are filled in turn, so next_ points at the oldest puff and overwrites it even if it
    // still shows.
    Puff& puff = pool_[next_];
    next_ = (next_ + 1) % poolSize;
    const Vec3 jitter(scatter(n, 0) - 0.5f, 0.0f, scatter(n, 1) - 0.5f);
    puff.position = wheel.point + wheel.normal * 0.2f + jitter * 0.4f;
    // Thrown back off the tyre, rising and spreading, slowed by the air (update).
    puff.velocity =
        -0.25f * tyres_.velocity() + wheel.normal * (0.6f + 0.9f * scatter(n, 2)) + jitter * 1.8f;
    puff.colour = glm::mix(wheel.groundColour, dryEarth, 0.55f);
    puff.age = 0.0f;
    // 0.75 to 1.25 times puffSeconds: 0.9 to 1.5 s at the default 1.2.
    puff.life = puffSeconds * (0.75f + 0.5f * scatter(n, 3));
    puff.size = 0.5f + 0.3f * scatter(n, 4);
    puff.alpha = heavy ? 0.7f : 0.35f;
}

void WheelDust::update() {
    const float dt = engine().deltaTime();
    if (dt <= 0.0f) return;
    // Without the floor at 0, a frame longer than 0.4 s would turn the puffs' velocity round.
    const float slowing = std::max(0.0f, 1.0f - 2.5f * dt);
    for (Puff& puff : pool_) {
        if (puff.age >= puff.life) continue;
        puff.age += dt;
        puff.position += puff.velocity * dt;
        puff.velocity *= slowing;
    }
}

void WheelDust::onDisable() {
    // Age is never negative, so a life of 0 frees the slot whatever its age.
    for (Puff& puff : pool_) puff.life = 0.0f;
    owed_.fill(0.0f);
    tyres_.forget();
}

void WheelDust::addBillboards(std::vector<platform::Billboard>& out) const {
    for (const Puff& puff : pool_) {
        if (puff.age >= puff.life) continue;
        // Life is above 0 for a live puff, so t stays within 0..1. At t = 0.1 the swelling is
        // complete and the alpha is 0.9 * 0.9 = 0.81 of the puff's own.
        const float t = puff.age / puff.life;
        platform::Billboard b;
        b.position = puff.position;
        b.size = puff.size * (1.0f + 1.6f * t);
        b.colour = puff.colour;
        // Swells in at once, then thins out as it spreads.
        b.alpha = puff.alpha * std::min(1.0f, t * 10.0f) * (1.0f - t) * (1.0f - t);
        b.glows = false;
        out.push_back(b);
    }
}

}  // namespace game
