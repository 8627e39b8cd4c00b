#pragma once
#include <functional>

#include "platform/core/FrameService.h"

namespace platform {

// The one door to adverts. Ask whether an advert is available and show it only if so.
// An interstitial has no completion callback; a rewarded video reports whether it was
// watched to the end. Callbacks run at the start of a frame (step 1), and a caller whose
// object may die first captures a Ref, not a raw pointer. A run service: its callbacks come
// due in the frame's first step.
class AdsFacade : public FrameService {
public:
    static constexpr const char* serviceName = "ads facade";
    virtual void initialize() = 0;
    virtual void showTopBanner() = 0;
    virtual bool interstitialAvailable() const = 0;
    virtual void showInterstitial() = 0;
    virtual bool rewardedAvailable() const = 0;
    virtual void showRewarded(std::function<void(bool watched)> onClosed) = 0;
};

}  // namespace platform
