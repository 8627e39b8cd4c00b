#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {

// The minimap overlay: it centres on the object it follows as the player.
class MinimapOverlay : public Component {
public:
    static void describe(ClassBuilder<MinimapOverlay>& c);
    ObjectRef followedPlayer;
};

}  // namespace platform
