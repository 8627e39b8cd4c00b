/*
 * Tests a lifted finger against the advert's close button, laid out anew each time.
 */
#include "app/AdvertCover.h"

#include "platform/ui/HouseAdvertLayout.h"

namespace app {

void AdvertCover::lifted(const platform::UILayout& screen, float x, float y) {
    if (platform::HouseAdvertLayout(screen).closeButton.contains(x, y)) ads_.closePressed();
}

}  // namespace app
