/*
 * Draws the banner strip and, while an advert is showing, a dark sheet over the screen with the
 * advert's card, texts and close button on it. Later quads are meant to lie on earlier ones, so
 * the sheet comes after the banner and before the card.
 */
#include "app/render/ui/AdvertOverlay.h"

#include <cmath>
#include <string>

#include "platform/ads/LocalAds.h"
#include "platform/ui/HouseAdvertLayout.h"

namespace app {

namespace {

using Kind = platform::LocalAds::HouseAdvert::Kind;

void words(TextDrawer& text, QuadBatch& batch, const std::string& line, float referenceSize,
           const platform::ScreenRect& rect, float scale) {
    // Without a font the pictures still appear, only wordless.
    if (!text.font()) return;
    // The size is rounded to whole pixels: 24 at scale 1.3 is 31.2 and becomes 31.
    text.draw(batch,
              platform::placeText(*text.font(), line, std::round(referenceSize * scale),
                                  platform::TextAlign::Center, rect),
              opaqueWhite);
}

}  // namespace

void drawAdverts(SpriteBook& sprites, TextDrawer& text, QuadBatch& batch,
                 const platform::LocalAds& ads, const platform::UILayout& layout) {
    const platform::HouseAdvertLayout place(layout);
    const float scale = layout.scale();
    if (ads.bannerShown()) {
        sprites.draw("advert_banner", place.banner, opaqueWhite, 1.0f, scale);
        words(text, batch, "AD  Robocar Patrol: new missions every week", 24.0f, place.banner,
              scale);
    }
    const auto& advert = ads.showing();
    if (!advert) return;
    batch.add(nullptr, layout.screen(), {0.02f, 0.03f, 0.07f, 0.92f});
    sprites.draw("reward_card", place.panel, opaqueWhite, 1.0f, scale);
    const bool rewarded = advert->kind == Kind::Rewarded;
    words(text, batch, rewarded ? "Rewarded video" : "Advert", 48.0f, place.title, scale);
    words(text, batch, "Robocar Patrol needs you: ten missions, ten cars, one city to keep safe.",
          32.0f, place.message, scale);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is out; a negative
    // remainder also reads 0.
    const int seconds = static_cast<int>(std::ceil(std::max(advert->secondsLeft, 0.0)));
    words(text, batch,
          rewarded ? "Your reward in " + std::to_string(seconds) + " s"
                   : "Closes by itself in " + std::to_string(seconds) + " s",
          28.0f, place.countdown, scale);
    sprites.draw("button", place.closeButton, opaqueWhite, 1.0f, scale);
    // Uses the same rounded count as the countdown, so the warning goes exactly when that reaches
    // 0.
    words(text, batch, rewarded && seconds > 0 ? "Close, no reward" : "Close", 28.0f,
          place.closeButton, scale);
}

}  // namespace app
