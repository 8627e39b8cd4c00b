#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace platform {

// The third-person character package's bullet: flies straight along its forward axis and,
// each physics step, tests the stretch it covers with a ray. It carries no collider of its
// own. On a hit it stops there and is removed; what it struck is reported first.
class ShooterBullet : public Component {
public:
    static void describe(ClassBuilder<ShooterBullet>& c);

    // Told the object of the struck collider (or the struck object); the game sets it once
    // and decides which of them a bullet hurts.
    static inline std::function<void(SceneObject& struck)> struckObject;

    float speed = 60.0f;
    float lifetime = 3.0f;

    void start() override;
    void fixedUpdate() override;
};

}  // namespace platform
