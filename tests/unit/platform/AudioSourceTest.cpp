#include "PlatformFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Binding.h"

namespace platform_tests {
namespace {

using platform::AudioSource;

class PlatformAudio : public PlatformFixture {
protected:
    void loadSpeaker(bool playOnEnable, bool active) {
        json source =
            ts::component("AudioSource", {{"clip", "siren"}, {"playOnEnable", playOnEnable}});
        load(json::array({sceneObject(1, "Speaker", {source}, json::array(), active)}));
    }
    AudioSource& speaker() { return component<AudioSource>("Speaker"); }
    void callSpeaker(const std::string& op) {
        ASSERT_EQ(platform::callOperation(engine(), &object("Speaker"), "AudioSource", op, {}), "");
    }
};

TEST_F(PlatformAudio, PlayAndStopByNameCountEachPlay) {
    loadSpeaker(false, true);
    EXPECT_EQ(speaker().plays(), 0);
    callSpeaker("Play");
    callSpeaker("Play");
    EXPECT_TRUE(speaker().playing());
    EXPECT_EQ(speaker().plays(), 2);
    callSpeaker("Stop");
    EXPECT_FALSE(speaker().playing());
    EXPECT_EQ(speaker().plays(), 2);
}

TEST_F(PlatformAudio, PlayOnEnablePlaysEachTimeItsObjectBecomesActive) {
    loadSpeaker(true, false);
    EXPECT_EQ(speaker().plays(), 0);
    object("Speaker").setActive(true);
    EXPECT_TRUE(speaker().playing());
    object("Speaker").setActive(false);
    EXPECT_FALSE(speaker().playing());
    object("Speaker").setActive(true);
    EXPECT_EQ(speaker().plays(), 2);

    loadSpeaker(true, true);
    EXPECT_EQ(speaker().plays(), 1);
}

TEST_F(PlatformAudio, AnInactiveOrDisabledSourceDoesNotPlay) {
    loadSpeaker(false, false);
    callSpeaker("Play");
    speaker().PlayOneShot("horn");
    EXPECT_FALSE(speaker().playing());
    EXPECT_EQ(speaker().plays(), 0);

    loadSpeaker(false, true);
    speaker().setEnabled(false);
    callSpeaker("Play");
    EXPECT_FALSE(speaker().playing());
    EXPECT_EQ(speaker().plays(), 0);
}

}  // namespace
}  // namespace platform_tests
