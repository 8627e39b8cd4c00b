#pragma once
#include <string>

#include "level/SceneManagerG.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/nav/NavAgent.h"

namespace game {

// A walking character on the navigation mesh. Robots and camels chase the player's active
// body and stop 15 units from it, keeping `ObjectOfRotation` pointed at it; a soldier walks
// to the nearest enemy target point and stops 10 units from it. Every frame it sets its
// agent's destination and speed and drives the walk animation. `CallFire` hides it and
// leaves every chaser and gunner without a player to go for.
class policeChaseTargetScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<policeChaseTargetScript>& c);

    static constexpr float chaserStop = 15.0f;
    static constexpr float soldierStop = 10.0f;
    static constexpr float turnShare = 0.1f;

    platform::ObjectRef ObjectOfRotation;
    bool Soldier = false;
    bool Robo = false;
    bool Camel = false;
    platform::Ref<platform::NavAgent> nav;
    platform::Ref<SceneManagerG> MyControl;
    platform::ObjectRef SoldierTarget;

    void start() override;
    void update() override;

    platform::SceneObject* FindClosestEnemy(const std::string& TagFind) const;
    void CallFire();

private:
    void soldierStep();
    void chaseStep(platform::SceneObject& activeCar, float walkSpeed, float playback);
    void walk(bool walking, float agentSpeed, float playback, bool setPlayback);
    void turnBodyToward(const platform::Vec3& point);
    void pointPartAt(const platform::Vec3& aimPoint);

    platform::Animator* animator_ = nullptr;  // its object's, found at start
};

}  // namespace game
