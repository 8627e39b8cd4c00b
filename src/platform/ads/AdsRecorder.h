#pragma once

namespace platform {

// The recording of a run hears what the adverts decided: each answer to "is one available?"
// and each rewarded video's outcome, as the game receives them.
class AdsRecorder {
public:
    virtual ~AdsRecorder() = default;
    virtual void availabilityAnswered(bool available) = 0;
    virtual void rewardedClosed(bool watched) = 0;
};

}  // namespace platform
