/*
 * Answers the robot's grenade and jump buttons. A grenade press passes a time gate and a count
 * before a copy is thrown from GrenadePos. A jump sets isJump, an animator flag and a physics
 * hold, which the AfterJump sequence then undoes in stages; onDisable undoes them all at once if
 * the jump is still running.
 */
#include "robocar/grenadeScript.h"

#include "platform/anim/Animator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/RigidBody.h"

namespace game {

void grenadeScript::describe(platform::ClassBuilder<grenadeScript>& c) {
    c.field("GrenadePos", &grenadeScript::GrenadePos)
        .field("Grenade", &grenadeScript::Grenade)
        .field("ForceValue", &grenadeScript::ForceValue)
        .field("Counter", &grenadeScript::Counter)
        .field("Effect", &grenadeScript::Effect)
        .field("TotalGernade", &grenadeScript::TotalGernade)
        .op("GrenadeClick", &grenadeScript::GrenadeClick)
        .op("GrenadeDown", &grenadeScript::GrenadeDown)
        .op("JumPClick", &grenadeScript::JumPClick)
        .op("EffectActive", &grenadeScript::EffectActive)
        .sequence("AfterJump", &grenadeScript::AfterJump);
}

void grenadeScript::GrenadeClick() {
    const auto now = static_cast<float>(engine().timeSeconds());
    if (now < nextimeFire) return;
    // The wait starts before the count is looked at, so a press with no grenades left also uses up
    // its second.
    nextimeFire = now + 1.0f;
    if (TotalGernade < 1) return;
    GrenadeDown();
    --TotalGernade;
    if (auto* counter = Counter.get()) counter->text = std::to_string(TotalGernade);
}

// Throws without looking at the wait or the count; GrenadeClick applies both.
void grenadeScript::GrenadeDown() {
    auto* from = GrenadePos.get();
    if (!from) return;
    auto* grenade = engine().instantiate(Grenade, from->position(), from->rotation());
    if (auto* body = grenade ? grenade->getComponent<platform::RigidBody>() : nullptr)
        body->addRelativeForce(platform::Vec3(0.0f, 0.0f, 1.0f) * ForceValue);
}

void grenadeScript::JumPClick(int JumpState) {
    log("Jump");
    // States other than 1 and 2 do nothing, nor does a press while a jump is still running.
    if ((JumpState != 1 && JumpState != 2) || isJump) return;
    isJump = true;
    setJumpBool(JumpState == 2 ? "Jump 2" : "Jump 1", true);
    // The ticket is kept so that releaseJumpHold gives back this jump's own hold.
    if (auto* hold = gameObject().getComponent<platform::KinematicHold>()) jumpHold = hold->hold();
    startSequence(&grenadeScript::AfterJump);
}

void grenadeScript::EffectActive() { platform::setActive(Effect, true); }

void grenadeScript::setJumpBool(const char* name, bool on) {
    if (auto* animator = gameObject().getComponent<platform::Animator>())
        animator->SetBool(name, on);
}

void grenadeScript::clearJumpBools() {
    setJumpBool("Jump 1", false);
    setJumpBool("Jump 2", false);
}

// Counted from the press, the animator flags clear at 0.1 s, the hold and the effect end at 2.1 s,
// and a new jump is accepted at 6.1 s.
platform::Sequence grenadeScript::AfterJump() {
    co_await platform::wait(0.1);
    clearJumpBools();
    co_await platform::wait(2.0);
    releaseJumpHold();
    platform::setActive(Effect, false);
    co_await platform::wait(4.0);
    isJump = false;
}

// A jump cut short by a transformation or a death ends at once: its sequence stops with the
// body, and the robot must not come back frozen or unable to jump.
void grenadeScript::onDisable() {
    if (isJump) finishJump();
}

// Does every step of AfterJump without its waits, so a step added there that undoes something
// belongs here too.
void grenadeScript::finishJump() {
    clearJumpBools();
    releaseJumpHold();
    platform::setActive(Effect, false);
    isJump = false;
}

void grenadeScript::releaseJumpHold() {
    if (auto* hold = gameObject().getComponent<platform::KinematicHold>()) hold->release(jumpHold);
}

}  // namespace game
