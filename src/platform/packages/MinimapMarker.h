#pragma once
#include "platform/core/Component.h"

namespace platform {

// A marker shown on the minimap for an enemy; game code reads and clears its flag.
class MinimapMarker : public Component {
public:
    static void describe(ClassBuilder<MinimapMarker>& c);
    bool markerActive = true;
};

}  // namespace platform
