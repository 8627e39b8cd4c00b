#pragma once
#include "app/render/ui/SpriteBook.h"

namespace platform {
class LocalAds;
class UILayout;
}  // namespace platform

namespace app {

// The house adverts of the desktop, over everything else: the banner along the top while a
// scene shows one, and the full-screen advert with its countdown and its close button.
void drawAdverts(SpriteBook& sprites, TextDrawer& text, QuadBatch& batch,
                 const platform::LocalAds& ads, const platform::UILayout& layout);

}  // namespace app
