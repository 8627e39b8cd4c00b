#pragma once
#include "platform/core/Component.h"

namespace platform {

// Marks an overlay (dialog, advert, lock mark) that keeps pointers from reaching what lies
// under its rectangle; one that takes the whole screen (a dialog) also shades what is under it.
class PointerBlocker : public Component {
public:
    static void describe(ClassBuilder<PointerBlocker>& c);
    bool wholeScreen = false;
};

}  // namespace platform
