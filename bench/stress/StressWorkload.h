#pragma once
// The stress workload: one scene, built and played twice in the same run, once on the
// engine and once on plain Bullet, so their frame times compare on the same machine.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bench::stress {

inline constexpr double frameSeconds = 1.0 / 60.0;
inline constexpr double physicsStepSeconds = 0.02;
inline constexpr int framesPlayed = 60 * 60;  // 60 s of game time
inline constexpr int warmUpFrames = 60;       // the first second is left out of the median

inline constexpr float groundSize = 400.0f;
inline constexpr float playerRadius = 10.0f;  // of its circle round the origin, at 1 rad/s
inline constexpr float playerHeight = 0.5f;   // its centre: a 2 × 1 × 4 box on the ground
inline constexpr float gunnerRing = 15.0f;
inline constexpr float gunnerHeight = 1.0f;  // centre of a 1 × 2 × 1 body on the ground
inline constexpr float gunReach = 50.0f;     // the gun turns toward a player this near
inline constexpr float sightLength = 20.0f;
inline constexpr float muzzleAhead = 0.8f;  // where rays and bullets leave, clear of the body
inline constexpr double fireInterval = 1.0;
inline constexpr float bulletRadius = 0.1f;
inline constexpr float bulletMass = 0.1f;
inline constexpr float bulletPush = 2800.0f;  // for one physics step
inline constexpr double bulletLifetime = 5.0;
inline constexpr int bulletLayer = 9;  // bullets touch neither each other nor the rays

// The workload as written down (boxes on a grid that settle; a bullet dies on any hit, by its
// ray or by touching something), or the heavier piling variant kept beside it: columns of five
// boxes that keep shifting, and bullets that die only when their ray meets something, so most
// roll on the ground for their full 5 s.
enum class Variant { Settling, Piling };

struct Size {
    int boxes;
    int gunners;
    Variant variant = Variant::Settling;
};

struct Point {
    float x, y, z;
};

// Box I of the settling workload: one a cell on a square grid from x = 60, 1.5 m apart, dropped
// from 2 to 12 m in steps of a metre. Of the piling one: columns of five on that grid.
inline Point boxStart(int index, int boxCount, Variant variant) {
    constexpr float spacing = 1.5f;
    if (variant == Variant::Settling) {
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(boxCount))));
        return {60.0f + spacing * static_cast<float>(index % side),
                2.0f + static_cast<float>(index * 7 % 11),
                spacing * static_cast<float>(index / side - side / 2)};
    }
    constexpr int perColumn = 5;
    const int columns = (boxCount + perColumn - 1) / perColumn;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(columns))));
    const int column = index / perColumn;
    const int level = index % perColumn;
    return {60.0f + spacing * static_cast<float>(column % side),
            2.0f + 2.5f * static_cast<float>(level),
            spacing * static_cast<float>(column / side - side / 2)};
}

inline Point gunnerStart(int index, int gunnerCount) {
    const double angle = 6.283185307179586 * index / gunnerCount;
    return {static_cast<float>(gunnerRing * std::cos(angle)), gunnerHeight,
            static_cast<float>(gunnerRing * std::sin(angle))};
}

// The player's place after STEPS physics steps, and the way it faces (along its circle).
inline Point playerAt(long steps) {
    const double t = steps * physicsStepSeconds;
    return {static_cast<float>(playerRadius * std::cos(t)), playerHeight,
            static_cast<float>(playerRadius * std::sin(t))};
}
inline Point playerHeading(long steps) {
    const double t = steps * physicsStepSeconds;
    return {static_cast<float>(-std::sin(t)), 0.0f, static_cast<float>(std::cos(t))};
}

// What one play of the workload measured.
struct Figures {
    double medianFrameUs = 0.0;
    double physicsShare = 0.0;  // of the measured frames' time, spent stepping the world
    long bulletsFired = 0;
    long peakBulletsAlive = 0;
    int boxesAtRest = 0;        // at the end of the play
    double peakMemoryMb = 0.0;  // of the process that played it, and nothing else
};

// Times the frames of one play: FRAME runs one frame; physics time is added by the player.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    template <class Frame>
    void play(Frame&& frame) {
        times_.reserve(framesPlayed);
        for (int i = 0; i < framesPlayed; ++i) {
            measuring_ = i >= warmUpFrames;
            const auto start = Clock::now();
            frame();
            const double us = micros(Clock::now() - start);
            if (measuring_) times_.push_back(us);
        }
    }
    void addPhysics(Clock::duration spent) {
        if (measuring_) physicsUs_ += micros(spent);
    }
    Figures figures(long bulletsFired, long peakBulletsAlive, int boxesAtRest) const {
        std::vector<double> sorted = times_;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        double total = 0.0;
        for (double t : times_) total += t;
        return {sorted[sorted.size() / 2], total > 0.0 ? physicsUs_ / total : 0.0, bulletsFired,
                peakBulletsAlive, boxesAtRest};
    }

private:
    static double micros(Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    }
    std::vector<double> times_;
    double physicsUs_ = 0.0;
    bool measuring_ = false;
};

Figures playOnEngine(const Size& size);
Figures playOnPlainBullet(const Size& size);

}  // namespace bench::stress
