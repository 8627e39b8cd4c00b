#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/UIImage.h"

namespace game {

// A grenade's fuse: drains its timer image, goes off after `activateTime` (its own mesh
// hidden, its first child, the blast, shown) and is gone `destroyTime` after it was made.
class ActivateTime : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<ActivateTime>& c);

    platform::Ref<platform::UIImage> Timer;
    float activateTime = 0.0f;
    float destroyTime = 0.0f;

    void start() override;
    void update() override;

private:
    void GrenadeActive();
};

}  // namespace game
