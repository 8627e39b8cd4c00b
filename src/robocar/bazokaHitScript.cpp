/*
 * Resolves a shell's first contact: it shoves a struck player's body, spawns the blast and removes
 * the shell.
 */
#include "robocar/bazokaHitScript.h"

#include "game/Layers.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/RigidBody.h"
#include "game/ContactObject.h"

namespace game {

namespace {
constexpr float shoveStrength = 90000000.0f;
}

void bazokaHitScript::describe(platform::ClassBuilder<bazokaHitScript>& c) {
    c.field("blast", &bazokaHitScript::blast);
}

void bazokaHitScript::onCollisionEnter(const platform::Collision& collision) {
    // A shell hits once: later contacts of the same step find it already gone.
    if (gameObject().isRemovalPending()) return;
    const platform::SceneObject* struck = contactObject(collision);
    if (struck && struck->tag() == tags::Player && collision.body) {
        // The step scales the strength: at 0.02 s, 90000000 would become a force of 1800000. It
        // acts along the body's own z axis, so the shell's direction plays no part.
        const auto step = static_cast<float>(platform::Engine::fixedStepSeconds);
        collision.body->addRelativeForce(platform::Vec3(0.0f, 0.0f, 1.0f) * step * shoveStrength,
                                         platform::ForceMode::Force);
    }
    if (!blast.empty())
        engine().instantiate(blast, gameObject().position(), gameObject().rotation());
    // Comes last, since the blast takes its pose from the shell.
    engine().remove(gameObject());
}

}  // namespace game
