// The synthesized clips as PCM: each is as long as its use needs, makes itself heard, stays
// inside full scale, and a loop runs over its seam without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/ClipLibrary.h"

namespace {

using platform::PcmClip;

// Root mean square as a share of full scale, so a clip held at 16384 gives 0.5. The sum is a
// double because the squares of a few loud samples already pass the range of an int. An empty clip
// gives 0 / 0, a NaN, which fails the greater-than check on loudness.
double rms(const PcmClip& clip) {
    double sum = 0.0;
    for (auto s : clip.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(clip.samples.size())) / 32768.0;
}

int peak(const PcmClip& clip) {
    int loudest = 0;
    for (auto s : clip.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

// The largest jump between two neighbouring samples. The jump from the last sample back to the
// first is left out, since the loop check measures that one against this result.
int largestStep(const PcmClip& clip) {
    int largest = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
        largest = std::max(largest, std::abs(clip.samples[i] - clip.samples[i - 1]));
    return largest;
}

TEST(ClipSynthesis, AFewClipsHaveTheirLengthAreHeardAndDoNotClip) {
    struct Case {
        const char* name;
        double minSeconds;
        double maxSeconds;
        bool loops;
    };
    const Case cases[] = {
        {"button_click", 0.02, 0.1, false}, {"explosion", 1.0, 2.0, false},
        {"car_gun", 0.05, 0.2, false},      {"engine", 0.2, 1.0, true},
        {"menu_theme", 8.0, 12.0, true},    {"gameplay_theme", 6.0, 10.0, true},
        {"level_failed", 2.0, 4.0, false}, {"tyre_squeal", 0.2, 1.0, true},
        {"wreck_fire", 3.5, 4.5, false},    {"spark_tick", 0.05, 0.2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PcmClip clip = platform::synthesizeClip(c.name);
        EXPECT_GE(clip.seconds(), c.minSeconds);
        EXPECT_LE(clip.seconds(), c.maxSeconds);
        EXPECT_EQ(clip.loops, c.loops);
        EXPECT_GT(rms(clip), 0.02);
        // The bound is 31128.65, so a peak of 31128 passes and one of 31129 fails.
        EXPECT_LT(peak(clip), 32767 * 0.95);
        if (c.loops) {
            // A loop plays its first sample straight after its last. If the last is 200 and the
            // first -100, the seam is 300, which passes when the clip makes a jump of at least 300
            // elsewhere.
            const int seam = std::abs(clip.samples.front() - clip.samples.back());
            EXPECT_LE(seam, largestStep(clip));
        }
    }
}

TEST(ClipSynthesis, EveryNameMakesASoundAndOtherNamesMakeNone) {
    const auto all = platform::synthesizeAllClips();
    // Equal counts alone would let a wrong name stand in for a missing one, so the loop also looks
    // up each name.
    EXPECT_EQ(all.size(), platform::clipNames().size());
    for (const auto& [name, clip] : all) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::isClipName(name));
        EXPECT_GT(peak(clip), 3000);
        EXPECT_LT(peak(clip), 32767);
    }
    EXPECT_FALSE(platform::isClipName("siren"));
    EXPECT_TRUE(platform::synthesizeClip("siren").samples.empty());
}

}  // namespace
