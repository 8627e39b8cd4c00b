#pragma once
#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// The minimap overlay: it centres on the object it follows as the player.
class MinimapOverlay : public Component {
public:
    static void describe(ClassBuilder<MinimapOverlay>& c) {
        c.field("followedPlayer", &MinimapOverlay::followedPlayer);
    }
    ObjectRef followedPlayer;
};

}  // namespace platform
