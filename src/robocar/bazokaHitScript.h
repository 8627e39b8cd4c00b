#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// A bazooka shell: whatever it hits, it leaves `blast` and vanishes; a player's body it hits
// is shoved along its own facing.
class bazokaHitScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<bazokaHitScript>& c);

    std::string blast;

    void onCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
