#pragma once
#include <functional>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// The third-person character package's bullet: flies straight along its forward axis and,
// each physics step, tests the stretch it covers with a ray. It carries no collider of its
// own. On a hit it stops there and is removed; a hit on the player's layer is reported first.
class ShooterBullet : public Component {
public:
    static constexpr int playerLayer = 8;
    static void describe(ClassBuilder<ShooterBullet>& c) {
        c.field("speed", &ShooterBullet::speed).field("lifetime", &ShooterBullet::lifetime);
    }

    // Told the object of the struck collider on the player's layer; the game sets it once.
    static inline std::function<void(SceneObject& struck)> playerHit;

    float speed = 60.0f;
    float lifetime = 3.0f;

    void start() override;
    void fixedUpdate() override;
};

}  // namespace platform
