/*
 * Draws a warning strip with one centred line of text while the store reports a failed save, and
 * nothing otherwise. The strip's rectangle comes from a function of its own, so the drawing and
 * other callers agree on the place.
 */
#include "app/render/ui/SaveFailureNotice.h"

#include <cmath>

#include "app/render/ui/SpriteBook.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UILayout.h"

namespace app {

platform::ScreenRect saveFailureNoticeRect(const platform::UILayout& layout) {
    // Below the advert banner's 64 reference pixels, so both can show at once.
    const platform::ScreenRect screen = layout.screen();
    const float s = layout.scale();
    const float middle = (screen.left + screen.right) / 2.0f;
    // At scale 1 on a screen from 0 to 1280, the strip spans x 200 to 1080 and is 56 high.
    return {middle - 440.0f * s, screen.top + 72.0f * s, middle + 440.0f * s,
            screen.top + 128.0f * s};
}

void drawSaveFailureNotice(TextDrawer& text, QuadBatch& batch,
                           const platform::PreferenceStore& store,
                           const platform::UILayout& layout) {
    if (!store.saveFailure()) return;
    const platform::ScreenRect rect = saveFailureNoticeRect(layout);
    batch.add(nullptr, rect, {0.62f, 0.06f, 0.05f, 0.94f});
    // Without a font the red strip still shows.
    if (!text.font()) return;
    text.draw(
        batch,
        platform::placeText(*text.font(), "Saving failed: your progress is not being saved",
                            std::round(26.0f * layout.scale()), platform::TextAlign::Center, rect),
        {1, 1, 1, 1});
}

}  // namespace app
