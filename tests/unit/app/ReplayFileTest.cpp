/*
 * Round-trips replays through encodeReplay and decodeReplay, and checks how small the bytes are
 * and which bytes are turned away. The tests start from sample(), a replay built in memory, change
 * its frames or its encoded bytes, and read the result through one of two helpers: decoded() for
 * bytes that must be accepted, refusal() for those whose reason matters. The checks by frame
 * number rest on the order in which sample() adds its frames, so the two must change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/replay/ReplayBytes.h"
#include "app/replay/ReplayFile.h"

namespace {

using platform::ButtonAction;
using platform::input::AxisMoved;
using platform::input::KeyChanged;
using platform::input::Tilted;

const std::string build = "build-a";

// A replay with something of every kind the format holds.
app::Replay sample() {
    app::Replay r;
    r.start = {build, "Gameplay", 77, 123456789, 16666667, 4242, 1.0f, {}, {}};
    r.start.store = {{"CurrentLevel", 3}, {"BusSpeed", -2.5f}, {"LastChestOpen", "638"}};
    r.start.statics = {
        {"HealthScriptHandler", "points", 900},
        {"CompleteFailScript", "iscomplete", true},
        {"Probe", "scale", 0.25f},
        {"lastCheckPointScript", "positionVar", platform::Vec3(1, -2, 3.5f)},
        {"lastCheckPointScript", "rotationVar", platform::Quat(0.5f, 0.5f, -0.5f, 0.5f)}};
    // These fill indices 0 to 299, so the frames added below are 300 (keys), 301 (button, axis and
    // tilt), 302 (adverts), 303 (sticks), 304 (stall), 305 (many buttons) and 306 (one click). A
    // frame put in between would shift the numbers the round-trip test uses.
    for (int i = 0; i < 300; ++i) r.frames.push_back({1.0 / 60.0, {}, {}});  // runs of idle frames
    r.frames.push_back({1.0 / 60.0, {}, {KeyChanged{"Space", true}, KeyChanged{"Space", false}}});
    r.frames.push_back(
        {17.0 / 1200.0,
         {app::ButtonEvent{"Canvas/Pause", ButtonAction::Click}},
         {AxisMoved{"Horizontal", -0.75f}, Tilted{platform::Vec3(0.1f, -0.9f, 0.2f)}}});
    // Not a whole number of 1/1200 s steps (about 14.8 of them), unlike the other frame times
    // here, and it must still come back exactly.
    r.frames.push_back({0.0123456789, {}, {app::AdvertClosed{true}, app::AdvertClosed{false}}});
    const std::string stick = "Canvas/SteerStick";
    r.frames.push_back({1.0 / 60.0,
                        {},
                        {app::StickHeld{stick, {64, -3}}, app::StickHeld{stick, {-45, 45}},
                         app::StickHeld{"Canvas/WalkStick", {0, -64}}}});
    r.frames.push_back({95.0 / 1200.0, {}, {}});  // a stall: no small change
    // Odd numbers are presses, so Panel/Button35 is first named and pressed here. The frame after
    // clicks it, so a name from late in a list of forty has to come back right a second time.
    app::ReplayFrame busy{1.0 / 60.0, {}, {}};
    for (int i = 0; i < 40; ++i)  // more events than a header counts, more names than a tag holds
        busy.during.push_back(
            app::ButtonEvent{"Panel/Button" + std::to_string(i),
                             i % 2 ? ButtonAction::Press : ButtonAction::Release});
    r.frames.push_back(busy);
    r.frames.push_back({1.0 / 60.0, {}, {app::ButtonEvent{"Panel/Button35", ButtonAction::Click}}});
    r.afterLast = {app::ButtonEvent{"Canvas/Pause", ButtonAction::Click},
                   app::StickHeld{stick, {0, 0}}};
    r.advertAnswers = {true, false, false, true, true, true, false, true, false, true};
    r.end = {app::ReplayEndPoint::SceneLeft, "level 3: won 12.50 s 4 kills", 0x0123456789abcdefULL};
    return r;
}

// ADD_FAILURE only records the reason. On refused bytes the std::get below then throws
// std::bad_variant_access, so no caller goes on with an empty replay.
app::Replay decoded(const std::vector<std::uint8_t>& bytes) {
    auto result = app::decodeReplay(bytes, build);
    if (auto* reason = std::get_if<std::string>(&result)) ADD_FAILURE() << *reason;
    return std::get<app::Replay>(result);
}

TEST(ReplayFile, EveryKindOfContentComesBackAsWritten) {
    const app::Replay original = sample();
    const std::vector<std::uint8_t> bytes = app::encodeReplay(original);
    const app::Replay back = decoded(bytes);
    // Equal bytes also cover fields not looked at below, but a value the encoder dropped would be
    // missing from both sides, so the checks that follow compare with the original values.
    EXPECT_EQ(app::encodeReplay(back), bytes);

    EXPECT_EQ(back.start.seed, 77u);
    EXPECT_EQ(back.start.ticks, 123456789);
    EXPECT_EQ(back.start.frameCount, 4242u);
    ASSERT_EQ(back.start.store.size(), 3u);
    EXPECT_EQ(std::get<float>(back.start.store[1].second), -2.5f);
    EXPECT_EQ(std::get<std::string>(back.start.store[2].second), "638");
    ASSERT_EQ(back.start.statics.size(), 5u);
    EXPECT_EQ(*back.start.statics[0].value.as<int>(), 900);
    EXPECT_EQ(*back.start.statics[3].value.as<platform::Vec3>(), platform::Vec3(1, -2, 3.5f));
    EXPECT_EQ(*back.start.statics[4].value.as<platform::Quat>(),
              platform::Quat(0.5f, 0.5f, -0.5f, 0.5f));

    ASSERT_EQ(back.frames.size(), original.frames.size());
    for (std::size_t i = 0; i < back.frames.size(); ++i) {
        // The times are compared with no tolerance, so a change in even the last bit of a double
        // fails here.
        EXPECT_EQ(back.frames[i].seconds, original.frames[i].seconds) << "frame " << i;
        EXPECT_EQ(back.frames[i].before.size(), original.frames[i].before.size()) << "frame " << i;
        EXPECT_EQ(back.frames[i].during.size(), original.frames[i].during.size()) << "frame " << i;
    }
    const auto& mixed = back.frames[301];
    ASSERT_EQ(mixed.before.size(), 1u);
    ASSERT_EQ(mixed.during.size(), 2u);
    EXPECT_EQ(std::get<app::ButtonEvent>(mixed.before[0]).path, "Canvas/Pause");
    EXPECT_EQ(std::get<AxisMoved>(mixed.during[0]).value, -0.75f);
    EXPECT_EQ(std::get<Tilted>(mixed.during[1]).acceleration, platform::Vec3(0.1f, -0.9f, 0.2f));
    EXPECT_TRUE(std::get<app::AdvertClosed>(back.frames[302].during[0]).watched);
    const auto& sticks = back.frames[303].during;
    EXPECT_EQ(std::get<app::StickHeld>(sticks[1]).path, "Canvas/SteerStick");
    EXPECT_EQ(std::get<app::StickHeld>(sticks[1]).grip, (platform::StickGrip{-45, 45}));
    EXPECT_EQ(std::get<app::StickHeld>(sticks[2]).grip, (platform::StickGrip{0, -64}));
    const auto& again = std::get<app::ButtonEvent>(back.frames.back().during[0]);
    EXPECT_EQ(again.path, "Panel/Button35");
    EXPECT_EQ(again.action, ButtonAction::Click);
    ASSERT_EQ(back.afterLast.size(), 2u);
    EXPECT_EQ(std::get<app::ButtonEvent>(back.afterLast[0]).path, "Canvas/Pause");
    EXPECT_EQ(std::get<app::StickHeld>(back.afterLast[1]).grip, platform::StickGrip{});
    EXPECT_EQ(back.advertAnswers, original.advertAnswers);
    EXPECT_EQ(back.end.at, app::ReplayEndPoint::SceneLeft);
    EXPECT_EQ(back.end.resultLine, original.end.resultLine);
    EXPECT_EQ(back.end.digest, original.end.digest);
}

TEST(ReplayFile, IdleFramesCostAByteForEveryHundredAndTwentyEight) {
    app::Replay idle = sample();
    idle.frames.assign(36000, app::ReplayFrame{1.0 / 60.0, {}, {}});  // ten minutes
    // Everything but the frames is the same in both encodings, so the difference is what 36000
    // idle frames cost: at most 281 + 4 = 285 bytes.
    const std::size_t withFrames = app::encodeReplay(idle).size();
    idle.frames.clear();
    EXPECT_LE(withFrames - app::encodeReplay(idle).size(), 36000 / 128 + 4);
}

// A window's frames on a busy machine: times that jump between a handful of values (as the
// window probe's do), two frames to the byte.
TEST(ReplayFile, FramesOfVaryingTimesCostHalfAByteEach) {
    app::Replay busy = sample();
    busy.frames.clear();
    const std::size_t without = app::encodeReplay(busy).size();
    const int units[] = {20, 21, 8, 39, 16, 19, 55, 10};
    // The step of 5 shares no factor with 8, so each round of eight frames uses all eight times,
    // and i / 8 starts the next round one place further on. The first round is 20, 19, 8, 10, 16,
    // 21, 55, 39 units and the second starts at 21. No two neighbouring frames last equally long,
    // so there are no runs to shorten.
    for (int i = 0; i < 36000; ++i)  // ten minutes
        busy.frames.push_back({units[(i * 5 + i / 8) % 8] / 1200.0, {}, {}});
    const std::size_t with = app::encodeReplay(busy).size();
    EXPECT_LE(with - without, 36000 / 2 + 64);
    // A small size could also come from rounding the times, so they have to come back exact as
    // well.
    const app::Replay back = decoded(app::encodeReplay(busy));
    ASSERT_EQ(back.frames.size(), busy.frames.size());
    for (std::size_t i = 0; i < back.frames.size(); ++i)
        ASSERT_EQ(back.frames[i].seconds, busy.frames[i].seconds) << "frame " << i;
}

// Gives the reason for a refusal, or "accepted" when the bytes decode, so a test compares one
// string either way.
std::string refusal(const std::vector<std::uint8_t>& bytes, const std::string& forBuild = build) {
    auto result = app::decodeReplay(bytes, forBuild);
    auto* reason = std::get_if<std::string>(&result);
    return reason ? *reason : "accepted";
}

TEST(ReplayFile, FilesThatAreNoReplayOfThisBuildAreRefusedWithTheReason) {
    const std::vector<std::uint8_t> good = app::encodeReplay(sample());
    const auto cut = [&](std::size_t size) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(size));
    };
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    const std::string text = "level 1: won";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    // The three cuts leave out ever less, down to a single missing byte, and each has to be
    // reported as cut short rather than as damaged.
    const Case cases[] = {
        {"empty", {}, "not a replay file"},
        {"text", std::vector<std::uint8_t>(text.begin(), text.end()), "not a replay file"},
        {"cut after its head", cut(12), "cut short"},
        {"cut in its frames", cut(good.size() / 2), "cut short"},
        {"its checksum cut", cut(good.size() - 1), "cut short"},
        {"a byte more", longer, "damaged (bytes after its end)"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.bytes), c.reason) << c.what;
    EXPECT_EQ(refusal(good, "build-b"), "recorded by another build");

    // A later format, sealed as such.
    std::vector<std::uint8_t> later = good;
    later[4] = static_cast<std::uint8_t>(good[4] + 1);
    // The last 8 bytes hold the checksum of all those before them. It is worked out again after
    // byte 4 changes, so that the refusal comes from that byte and not from a sum that no longer
    // fits.
    const std::uint64_t sum = app::checksum(std::span(later).first(later.size() - 8));
    // Lowest byte first: a sum ending in 0xCDEF puts 0xEF at size - 8 and 0xCD right after it. The
    // product 8 * i is taken before the shift.
    for (int i = 0; i < 8; ++i)
        later[later.size() - 8 + i] = static_cast<std::uint8_t>(sum >> 8 * i);
    EXPECT_EQ(refusal(later), "recorded by another build");
}

TEST(ReplayFile, ABadByteAnywhereIsRefused) {
    const std::vector<std::uint8_t> good = app::encodeReplay(sample());
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::vector<std::uint8_t> bad = good;
        // Flips one bit, so the byte is sure to differ from the good one; the loop takes in the
        // checksum's own bytes too. Only the refusal is checked, as the reason may depend on where
        // the byte lies.
        bad[at] ^= 0x10;
        EXPECT_NE(refusal(bad), "accepted") << "byte " << at;
    }
}

TEST(ReplayFile, APayloadThatBreaksTheFormatIsDamagedNotTrusted) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> payload;
        std::string reason;
    };
    // A length of 7 and the text of build, so that decoding gets past the build check and meets
    // the bytes each case adds.
    const std::vector<std::uint8_t> buildText = {7, 'b', 'u', 'i', 'l', 'd', '-', 'a'};
    auto after = [&](std::vector<std::uint8_t> rest) {
        std::vector<std::uint8_t> p = buildText;
        p.insert(p.end(), rest.begin(), rest.end());
        return p;
    };
    // The scene case is a length of 5 and the five characters of ../xy. The last case names
    // Gameplay properly, with a length of 8, and then gives ten 0xFF bytes where a number is read,
    // which must end in a refusal and not in reading on.
    const Case cases[] = {
        {"nothing", {}, "damaged (it ends in the middle of a value)"},
        {"a scene path", after({5, '.', '.', '/', 'x', 'y'}), "damaged (it starts no level)"},
        {"an endless number",
         after({8, 'G', 'a', 'm', 'e', 'p', 'l', 'a', 'y', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                0xFF, 0xFF, 0xFF}),
         "damaged (a number runs too long)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(app::sealReplayPayload(c.payload)), c.reason) << c.what;
}

}  // namespace
