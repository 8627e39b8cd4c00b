#pragma once
#include "platform/ads/LocalAds.h"
#include "platform/ui/PointerInput.h"

namespace app {

// The house advert on screen lies over every button: while it shows, fingers reach only its
// close button, and a finger lifted over that closes it (a rewarded video closed early gives
// no reward).
class AdvertCover : public platform::ScreenCover {
public:
    explicit AdvertCover(platform::LocalAds& ads) : ads_(ads) {}
    bool covering() const override { return ads_.showing().has_value(); }
    void lifted(const platform::UILayout& screen, float x, float y) override;

private:
    platform::LocalAds& ads_;
};

}  // namespace app
