#pragma once
#include "platform/ui/UILayout.h"

namespace platform {

// Where the house adverts sit on screen: the banner along the top, and the full-screen
// advert's panel with its close button. Drawing and the fingers both go by it.
struct HouseAdvertLayout {
    ScreenRect banner;
    ScreenRect panel;
    ScreenRect title;
    ScreenRect message;
    ScreenRect countdown;
    ScreenRect closeButton;

    explicit HouseAdvertLayout(const UILayout& layout);
};

}  // namespace platform
