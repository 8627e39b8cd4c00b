#pragma once
#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/TextDrawer.h"
#include "platform/ui/UILayout.h"

namespace platform {
class PreferenceStore;
}

namespace app {

// While the last save failed, a red strip below the advert banner tells the player that
// progress is not being saved; the first save that works takes it away. It keeps no pointer:
// play goes on under it.
void drawSaveFailureNotice(TextDrawer& text, QuadBatch& batch,
                           const platform::PreferenceStore& store,
                           const platform::UILayout& layout);

// Where the strip lies, for the tests that look for it.
platform::ScreenRect saveFailureNoticeRect(const platform::UILayout& layout);

}  // namespace app
