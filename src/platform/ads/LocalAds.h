#pragma once
#include <functional>
#include <optional>

#include "platform/ads/AdsFacade.h"
#include "platform/ads/AdsRecorder.h"
#include "platform/core/Engine.h"

namespace platform {

// The desktop's adverts: house adverts drawn as UI overlays. A rewarded one counts down
// in real time (so it ends while the game is paused) and has a close button; closing it
// early means it was not watched. Scripted mode (scenarios, the headless demo) closes
// every advert at the next frame with the outcome set in its settings.
class LocalAds : public AdsFacade {
public:
    enum class Mode { Scripted, Interactive };
    struct Settings {
        bool interstitialAvailable = true;
        bool rewardedAvailable = true;
        bool rewardedWatchedToEnd = true;  // scripted outcome of a rewarded video
    };
    struct HouseAdvert {
        enum class Kind { Interstitial, Rewarded };
        Kind kind;
        double secondsLeft;  // real seconds until it closes by itself
    };
    static constexpr double interstitialSeconds = 3.0;
    static constexpr double rewardedSeconds = 5.0;

    explicit LocalAds(Mode mode) : mode_(mode) {}
    Settings& settings() { return settings_; }

    void initialize() override { initialized_ = true; }
    void showTopBanner() override { bannerShown_ = true; }
    bool interstitialAvailable() const override;
    void showInterstitial() override;
    bool rewardedAvailable() const override;
    void showRewarded(std::function<void(bool watched)> onClosed) override;

    bool initialized() const { return initialized_; }
    bool bannerShown() const { return bannerShown_; }
    int interstitialsShown() const { return interstitialsShown_; }
    int rewardedShown() const { return rewardedShown_; }
    // The advert on screen, for the window to draw; none when nothing shows.
    const std::optional<HouseAdvert>& showing() const { return showing_; }
    // The advert's close button.
    void closePressed();
    void setRecorder(AdsRecorder* recorder) { recorder_ = recorder; }

    void beginFrame(double realSeconds) override;
    // The banner belongs to the scene that showed it (the main menu): it goes with it.
    void sceneUnloading() override { bannerShown_ = false; }

private:
    void finish(bool watched);
    bool answer(bool available) const;
    void close(const std::function<void(bool)>& callback, bool watched);
    Mode mode_;
    Settings settings_;
    bool initialized_ = false;
    bool bannerShown_ = false;
    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
    std::optional<HouseAdvert> showing_;
    std::function<void(bool)> onClosed_;
    AdsRecorder* recorder_ = nullptr;
};

}  // namespace platform
