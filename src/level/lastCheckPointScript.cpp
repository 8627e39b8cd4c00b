/*
 * Stores the car's pose and the level it belongs to when a player body enters the trigger, and
 * hands the pose back only to a caller asking for that same level. The store is static, so all
 * checkpoints write to one place and the latest crossing wins.
 */
#include "level/lastCheckPointScript.h"

#include "level/LevelLookup.h"
#include "level/LevelPlay.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/Finite.h"
#include "platform/store/PreferenceStore.h"

namespace game {

void lastCheckPointScript::describe(platform::ClassBuilder<lastCheckPointScript>& c) {
    c.uses<platform::PreferenceStore>();
    c.field("currentCar", &lastCheckPointScript::currentCar)
        .field("Handler", &lastCheckPointScript::Handler)
        .staticField("positionVar", &lastCheckPointScript::positionVar)
        .staticField("rotationVar", &lastCheckPointScript::rotationVar)
        .resetStatics(&lastCheckPointScript::resetStatics);
}

void lastCheckPointScript::resetStatics() {
    positionVar = platform::Vec3(0.0f);
    rotationVar = platform::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    // Level 0 is what marks the store as empty: storedPoseFor refuses it before the zeroed
    // position and rotation can reach a caller.
    storedLevel = 0;
}

std::optional<platform::Pose> lastCheckPointScript::storedPoseFor(int level) {
    const platform::Pose pose{
        positionVar, platform::rotationFromComponents(rotationVar.x, rotationVar.y, rotationVar.z,
                                                      rotationVar.w)};
    // A pose stored in level 3 is returned for 3 and refused for 4. A pose with a non-finite
    // component is refused as well.
    if (storedLevel == 0 || storedLevel != level || !platform::isFinite(pose)) return {};
    return pose;
}

void lastCheckPointScript::start() {
    Handler = levelManager(engine());
    if (auto* manager = Handler.get()) currentCar = manager->activeCar;
}

void lastCheckPointScript::onTriggerEnter(platform::Collider& other) {
    if (!isPlayerBody(other)) return;
    if (auto* sound = gameObject().getComponent<platform::AudioSource>()) sound->Play();
    // The car's pose of this instant, whichever player body crossed.
    if (auto* car = currentCar.get()) {
        // These are local values, so whoever restores the pose must set it as local too. The level
        // is written together with the pose, so the two stay matched; without a car the earlier
        // pose and level both remain.
        positionVar = car->localPosition();
        rotationVar = car->localRotation();
        storedLevel = levelInPlay(engine(), Handler.get());
    }
    platform::setActive(gameObject().child(0), false);
}

}  // namespace game
