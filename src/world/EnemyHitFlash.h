#pragma once
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

class TargetScript;

// A hit enemy flashes: it watches the health of the TargetScript on its object, and when it
// drops every mesh of the enemy wears `material` (bright, lit by itself) for `flashSeconds`,
// then its own again. All flashing enemies share the one material, so a flash costs a draw per
// mesh kind of the enemy while it shows, and nothing after.
class EnemyHitFlash : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<EnemyHitFlash>& c);

    platform::Ref<platform::Material> material;
    float flashSeconds = 0.12f;

    bool flashing() const { return left_ > 0.0f; }

    void start() override;
    void update() override;
    void onDisable() override;

private:
    void collect(platform::SceneObject& object);
    void wear(bool flash);

    // Every mesh of the enemy with the material it wears of its own, found once.
    std::vector<std::pair<platform::MeshRenderer*, platform::Ref<platform::Material>>> meshes_;
    TargetScript* target_ = nullptr;
    float lastHealth_ = 0.0f;
    float left_ = 0.0f;
};

}  // namespace game
