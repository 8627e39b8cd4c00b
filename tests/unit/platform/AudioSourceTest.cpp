/*
 * Checks an audio source by its counters and playing flag, with no need to hear anything. Play
 * requests reach it by operation name, by direct call or through its object becoming active, and a
 * test then reads what was counted. Stopping leaves the counts alone, while loading a scene brings
 * a new source that starts from zero. The last test ties a source's pitch to a rigid body's speed.
 */
#include "PlatformFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Binding.h"
#include "platform/packages/EngineSound.h"
#include "platform/physics/RigidBody.h"

namespace platform_tests {
namespace {

using platform::AudioSource;

class PlatformAudio : public PlatformFixture {
protected:
    void loadSpeaker(bool playOnEnable, bool active) {
        json source =
            ts::component("AudioSource", {{"clip", "checkpoint"}, {"playOnEnable", playOnEnable}});
        load(json::array({sceneObject(1, "Speaker", {source}, json::array(), active)}));
    }
    AudioSource& speaker() { return component<AudioSource>("Speaker"); }
    // Takes the route by operation name instead of calling the method. ASSERT_EQ returns only from
    // this helper, so the calling test goes on after a failure.
    void callSpeaker(const std::string& op) {
        ASSERT_EQ(platform::callOperation(engine(), &object("Speaker"), "AudioSource", op, {}), "");
    }
};

TEST_F(PlatformAudio, PlayAndStopByNameCountEachPlay) {
    loadSpeaker(false, true);
    EXPECT_EQ(speaker().plays(), 0);
    callSpeaker("Play");
    // The source is already playing here, yet the second request counts too.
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

    // A source that is active from the start plays once during the load itself.
    loadSpeaker(true, true);
    EXPECT_EQ(speaker().plays(), 1);
}

TEST_F(PlatformAudio, OneShotsCountAsPlaysWithoutStartingTheSource) {
    loadSpeaker(false, true);
    speaker().PlayOneShot("impact");
    speaker().PlayOneShot("car_gun");
    EXPECT_FALSE(speaker().playing());
    EXPECT_EQ(speaker().oneShots(), 2);
    EXPECT_EQ(speaker().plays(), 2);
    EXPECT_EQ(speaker().lastOneShot(), "car_gun");
}

TEST_F(PlatformAudio, AnInactiveOrDisabledSourceDoesNotPlay) {
    loadSpeaker(false, false);
    // Requests made while the object is inactive are dropped and not counted.
    callSpeaker("Play");
    speaker().PlayOneShot("impact");
    EXPECT_FALSE(speaker().playing());
    EXPECT_EQ(speaker().plays(), 0);

    loadSpeaker(false, true);
    speaker().setEnabled(false);
    callSpeaker("Play");
    EXPECT_FALSE(speaker().playing());
    EXPECT_EQ(speaker().plays(), 0);
}

TEST_F(PlatformAudio, TheEnginesPitchFollowsTheSpeedUpToItsTop) {
    json engineParts =
        json::array({ts::component("AudioSource", {{"clip", "engine"}, {"loop", true}}),
                     ts::component("RigidBody", {{"useGravity", false}}),
                     ts::component("EngineSound",
                                   {{"idlePitch", 0.5}, {"topPitch", 2.0}, {"topSpeed", 30.0}})});
    load(json::array({sceneObject(1, "Car", engineParts)}));
    auto& body = component<platform::RigidBody>("Car");
    // Pitch rises linearly from idle to top: at 15 of 30 it is 0.5 + 0.5 * 1.5 = 1.25. At 60,
    // twice the top speed, it stays at 2.0.
    const std::pair<float, float> speedToPitch[] = {{0.0f, 0.5f}, {15.0f, 1.25f}, {60.0f, 2.0f}};
    for (auto [speed, pitch] : speedToPitch) {
        SCOPED_TRACE(speed);
        // The motion is along -z, so pitch must follow the size of the velocity and not the sign
        // of a component.
        body.setVelocity({0.0f, 0.0f, -speed});
        frames(1);
        EXPECT_NEAR(component<AudioSource>("Car").pitch, pitch, 0.05f);
    }
}

}  // namespace
}  // namespace platform_tests
