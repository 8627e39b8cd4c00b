/*
 * Sorts what enters the trigger by the tag of its contact object and passes the blow to that
 * object's own script. An object with the tag but without the script is left alone.
 */
#include "robocar/EffectBlast.h"

#include "game/Layers.h"
#include "game/ContactObject.h"
#include "world/TargetScript.h"
#include "world/TrafficHandlerScript.h"

namespace game {

void EffectBlast::onTriggerEnter(platform::Collider& other) {
    platform::SceneObject* struck = contactObject(other);
    if (!struck) return;
    if (struck->tag() == tags::Enemy)
        if (auto* enemy = struck->getComponent<TargetScript>()) enemy->Damage(1.0f);
    if (struck->tag() == tags::Traffic)
        if (auto* traffic = struck->getComponent<TrafficHandlerScript>()) traffic->TrafficDestroy();
}

}  // namespace game
