#pragma once
#include "platform/ads/AdsFacade.h"
#include "platform/core/Handle.h"

namespace game {

// An interstitial is only asked for when one is ready; otherwise play simply goes on.
inline void showInterstitialIfAvailable(platform::AdsFacade& ads) {
    if (ads.interstitialAvailable()) ads.showInterstitial();
}

// A rewarded video, when one is ready, whose outcome goes to ONCLOSED of BEHAVIOUR. The video
// may close after the behaviour's scene is gone: it is reached through a reference that then
// reads as none, so the outcome goes nowhere.
template <class T>
void showRewardedIfAvailable(platform::AdsFacade& ads, T& behaviour, void (T::*onClosed)(bool)) {
    if (!ads.rewardedAvailable()) return;
    ads.showRewarded([self = platform::Ref<T>(&behaviour), onClosed](bool watched) {
        if (auto* target = self.get()) (target->*onClosed)(watched);
    });
}

}  // namespace game
