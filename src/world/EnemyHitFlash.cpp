/*
 * Swaps the materials of an enemy's meshes for a moment when its health drops. Start records each
 * renderer with its own material; update compares the health with the last frame's and runs the
 * timer left_, which alone tells whether a flash is on.
 */
#include "world/EnemyHitFlash.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "world/TargetScript.h"

namespace game {

void EnemyHitFlash::describe(platform::ClassBuilder<EnemyHitFlash>& c) {
    c.field("material", &EnemyHitFlash::material)
        .field("flashSeconds", &EnemyHitFlash::flashSeconds);
}

void EnemyHitFlash::collect(platform::SceneObject& object) {
    for (const auto& component : object.components())
        if (auto* renderer = dynamic_cast<platform::MeshRenderer*>(component.get()))
            meshes_.emplace_back(renderer, renderer->material);
    for (platform::SceneObject* child : object.children()) collect(*child);
}

void EnemyHitFlash::start() {
    // A second start would otherwise list each mesh twice.
    meshes_.clear();
    collect(gameObject());
    target_ = gameObject().getComponent<TargetScript>();
    lastHealth_ = target_ ? target_->health : 0.0f;
}

void EnemyHitFlash::wear(bool flash) {
    for (auto& [renderer, own] : meshes_) renderer->material = flash ? material : own;
}

void EnemyHitFlash::update() {
    if (!target_) return;
    if (target_->health < lastHealth_) {
        // Swaps only at the start of a flash; a further hit during it just restarts the time.
        if (!flashing()) wear(true);
        left_ = flashSeconds;
    } else if (flashing()) {
        left_ -= engine().deltaTime();
        // Asked again after the subtraction, so the materials return in the very frame the time
        // runs out.
        if (!flashing()) wear(false);
    }
    lastHealth_ = target_->health;
}

void EnemyHitFlash::onDisable() {
    if (flashing()) wear(false);
    left_ = 0.0f;
}

}  // namespace game
