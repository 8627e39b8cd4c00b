#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Fingers.h"
#include "app/autoplay/LevelPlayer.h"
#include "platform/core/Math.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace app {

// Plays a level as a player would, through the on-screen controls alone, worked by their
// keys: past the intro and the objective, then to the finish where the level has one, else
// to the nearest enemy, along the navigation mesh (to the foot of a roof or a ledge that no
// way climbs to). It drives the car while its target is far, or on to the finish past what
// is not in its way, resetting it when stuck or on its roof, and walks the robot near
// enemies or where the car got stuck. As the robot it faces its target, fires when its sight
// meets it, sends rockets after its targets and grenades over what it cannot see past,
// dodges when hit where it cannot shoot back, jumps when stuck, and watches the revive video
// when the level is lost, up to three times. It looks at the game as the screen shows it; it
// changes it only with FINGERS.
class Autoplay : public LevelPlayer {
public:
    Autoplay(platform::Engine& engine, Fingers& fingers) : engine_(engine), fingers_(fingers) {}

    // One frame's look and touch; call it before each frame runs.
    void step() override;
    Outcome outcome() const override { return outcome_; }
    int deaths() const override { return deaths_; }
    int transformations() const override { return transformations_; }
    float drivenMeters() const override { return drivenMeters_; }

private:
    bool wantsCar(const platform::Vec3& at, bool inCar) const;
    void transform(bool inCar);
    void drive(platform::SceneObject& car);
    void recoverCar(const platform::SceneObject& car, bool pushing);
    void fight(platform::SceneObject& robot);
    platform::SceneObject* nearestEnemy(const platform::Vec3& from) const;
    platform::SceneObject* finish(const platform::Vec3& from) const;
    // The heading to take toward GOAL along the mesh.
    platform::Vec3 headingToward(const platform::Vec3& from, const platform::Vec3& goal,
                                 float cornerReach);
    std::vector<platform::Vec3> pathToward(const platform::Vec3& from,
                                           const platform::Vec3& goal) const;
    void turnToward(const platform::SceneObject& robot, const platform::Vec3& direction,
                    float tolerance);
    void letGo();
    bool stuckWhile(const platform::Vec3& at, bool trying);
    void watchForStuck(const platform::Vec3& at, bool walking);
    bool dodgeWhenHit(const platform::SceneObject& robot, bool firing);
    void noteOutcome();

    platform::Engine& engine_;
    Fingers& fingers_;
    Outcome outcome_ = Outcome::Playing;
    int deaths_ = 0;
    int transformations_ = 0;
    float drivenMeters_ = 0.0f;
    std::optional<platform::Vec3> lastCarAt_;
    std::optional<platform::Vec3> lastResetAt_;
    double upsideDownSince_ = -1.0;
    double walkUntil_ = 0.0;
    int revivesLeft_ = 3;
    bool bodyWasDown_ = false;
    double nextRocket_ = 0.0;
    double nextGrenade_ = 0.0;
    double nextPath_ = 0.0;
    std::optional<platform::Vec3> pathCorner_;
    platform::Vec3 stuckFrom_{0.0f};
    double stuckSince_ = 0.0;
    double jumpUntil_ = 0.0;
    float lastHealth_ = 1.0f;
    double dodgeUntil_ = 0.0;
    int dodgeSide_ = 1;
};

}  // namespace app
