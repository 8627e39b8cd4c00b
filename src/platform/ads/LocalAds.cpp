/*
 * Plays the part of an advert provider with house adverts, one at a time, held in showing_. An
 * advert ends by a press, by its time running out or, in scripted mode, at the next beginFrame;
 * all three go through finish, which reports to the recorder and then to the caller.
 */
#include "platform/ads/LocalAds.h"

namespace platform {

bool LocalAds::answer(bool available) const {
    if (recorder_) recorder_->availabilityAnswered(available);
    return available;
}

bool LocalAds::interstitialAvailable() const {
    return answer(initialized_ && settings_.interstitialAvailable && !showing_);
}

bool LocalAds::rewardedAvailable() const {
    return answer(initialized_ && settings_.rewardedAvailable && !showing_);
}

void LocalAds::showInterstitial() {
    if (showing_) return;
    ++interstitialsShown_;
    showing_ = HouseAdvert{HouseAdvert::Kind::Interstitial, interstitialSeconds};
}

void LocalAds::showRewarded(std::function<void(bool watched)> onClosed) {
    if (showing_) {
        close(onClosed, false);
        return;
    }
    ++rewardedShown_;
    showing_ = HouseAdvert{HouseAdvert::Kind::Rewarded, rewardedSeconds};
    onClosed_ = std::move(onClosed);
}

void LocalAds::closePressed() {
    if (!showing_) return;
    // beginFrame closes an advert as soon as its time is up, so a press while seconds remain
    // counts as not watched.
    const bool watched = showing_->secondsLeft <= 0.0;
    finish(watched);
}

void LocalAds::beginFrame(double realSeconds) {
    if (!showing_) return;
    if (mode_ == Mode::Scripted) {
        // Whatever was shown before this frame closes now, with the scripted outcome.
        finish(showing_->kind == HouseAdvert::Kind::Rewarded && settings_.rewardedWatchedToEnd);
        return;
    }
    showing_->secondsLeft -= realSeconds;
    if (showing_->secondsLeft <= 0.0) finish(showing_->kind == HouseAdvert::Kind::Rewarded);
}

void LocalAds::finish(bool watched) {
    showing_.reset();
    // The advert and its callback are cleared before the callback runs, so the callback can show
    // another advert without its state being wiped afterwards. An interstitial has no callback, so
    // close does nothing for it.
    close(std::exchange(onClosed_, nullptr), watched);
}

void LocalAds::close(const std::function<void(bool)>& callback, bool watched) {
    if (!callback) return;
    if (recorder_) recorder_->rewardedClosed(watched);
    callback(watched);
}

}  // namespace platform
