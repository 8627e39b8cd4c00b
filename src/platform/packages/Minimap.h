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

// A marker shown on the minimap for an enemy; game code reads and clears its flag.
class MinimapMarker : public Component {
public:
    static void describe(ClassBuilder<MinimapMarker>& c) {
        c.field("markerActive", &MinimapMarker::markerActive);
    }
    bool markerActive = true;
};

}  // namespace platform
