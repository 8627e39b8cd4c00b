#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/ads/AdsFacade.h"

namespace app {

// The adverts of a replay: none is shown. Each "is one available?" gets the answer the
// recording got, in the same order, and a rewarded video closes when the recording says.
class ReplayAds : public platform::AdsFacade {
public:
    explicit ReplayAds(const std::vector<bool>& answers) : answers_(answers) {}

    void initialize() override {}
    void showTopBanner() override {}
    bool interstitialAvailable() const override { return nextAnswer(); }
    void showInterstitial() override {}
    bool rewardedAvailable() const override { return nextAnswer(); }
    void showRewarded(std::function<void(bool watched)> onClosed) override {
        onClosed_ = std::move(onClosed);
    }
    // The rewarded video shown last closes.
    void close(bool watched) {
        if (auto callback = std::exchange(onClosed_, nullptr)) callback(watched);
    }

private:
    // Past the recorded answers (a replay gone astray), nothing is available.
    bool nextAnswer() const { return next_ < answers_.size() && answers_[next_++]; }

    const std::vector<bool>& answers_;
    mutable std::size_t next_ = 0;
    std::function<void(bool)> onClosed_;
};

}  // namespace app
