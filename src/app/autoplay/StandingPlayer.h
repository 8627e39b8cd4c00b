#pragma once

#include "app/autoplay/Fingers.h"
#include "app/autoplay/LevelPlayer.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace app {

// A player who never leaves the spawn point: past the intro it turns into the robot and
// fights from where it stands, turning toward the nearest enemy its gun can see (else the
// nearest at all), firing when it faces it, sending a rocket after it and throwing a grenade
// at it now and then. It declines the revive. Whether it wins tells whether a level can be
// won without the car.
class StandingPlayer : public LevelPlayer {
public:
    StandingPlayer(platform::Engine& engine, Fingers& fingers)
        : engine_(engine), fingers_(fingers) {}

    void step() override;
    Outcome outcome() const override { return outcome_; }
    int deaths() const override { return outcome_ == Outcome::Lost ? 1 : 0; }
    int transformations() const override { return transformations_; }
    float drivenMeters() const override { return 0.0f; }

private:
    void fight(const platform::SceneObject& robot);
    const platform::SceneObject* target(const platform::SceneObject& robot) const;
    void noteOutcome();

    platform::Engine& engine_;
    Fingers& fingers_;
    Outcome outcome_ = Outcome::Playing;
    int transformations_ = 0;
    double nextRocket_ = 0.0;
    double nextGrenade_ = 0.0;
};

}  // namespace app
