#pragma once
#include "platform/ads/AdsFacade.h"

namespace game {

// An interstitial is only asked for when one is ready; otherwise play simply goes on.
inline void showInterstitialIfAvailable(platform::AdsFacade& ads) {
    if (ads.interstitialAvailable()) ads.showInterstitial();
}

}  // namespace game
