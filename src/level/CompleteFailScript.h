#pragma once
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/core/Behaviour.h"
#include "platform/packages/VehicleCameraController.h"

namespace game {

// A course trigger whose role is its own tag: the finish ("complete") wins the level two
// seconds after the player enters it; a fall zone ("Fail") puts the car back at the last
// checkpoint. It also carries the revive offer: a watched video puts the car back, giving
// up fails the level.
class CompleteFailScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<CompleteFailScript>& c);
    static void resetStatics();

    // The finish has been reached: the vehicle input holds the car with full handbrake.
    static inline bool iscomplete = false;

    platform::ObjectRef reviveButton;
    platform::Ref<platform::VehicleCameraController> cam;
    platform::Ref<GameplayScript> handler;
    platform::ObjectRef currentCar;
    platform::Ref<SceneManagerG> Handler;

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

    platform::Sequence completeCall();
    void reSpawnPosition();
    void carActive();
    void gameOver();
    void VideoButtonClicked();
    void CompleteMethod(bool completed);

private:
    void reachFinish();
    bool levelEnded() const;
    void setCarFrozen(bool frozen);
    void followBodyInPlay();
    void moveCarBack();
    void stopFollowingCar();
};

}  // namespace game
