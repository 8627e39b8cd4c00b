#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/replay/FrameClock.h"
#include "app/replay/Replay.h"
#include "app/replay/ReplayBytes.h"

namespace app {

// The frames of a replay, packed. Frame times are whole 1/1200 s where they can be (the
// window steps such frames, see FrameClock); the file's most frequent ones make a table of
// up to 15, written first. A frame without events takes half a byte with one of the
// table's first 8 steps; a run of frames that repeat the time step and carry no event takes
// one byte for up to 128 of them; a frame with events a byte besides them (with one of the
// table's first 7 steps and up to 6 events).
// Key names and button paths are written the first time and numbered after that; axes and
// tilt carry only the bits that changed, a stick's grip its step from the one before.
class FrameEncoder {
public:
    static constexpr double unitsPerSecond = FrameClock::unitsPerSecond;

    explicit FrameEncoder(ByteWriter& out) : out_(out) {}
    // FRAMES, then what happened after the last of them (AFTERLAST).
    void write(const std::vector<ReplayFrame>& frames, const std::vector<ReplayEvent>& afterLast);

private:
    void table(const std::vector<ReplayFrame>& frames);
    void frame(const ReplayFrame& frame);
    int codeOf(double seconds) const;
    void literal(double seconds);
    void event(const ReplayEvent& event);
    void tagged(int kind, const std::string& name);
    void stick(const StickHeld& held);
    void flushRun();
    void flushPair();
    // A frame of its own: its step's CODE (the literal SECONDS when written out), its EVENTS.
    void single(int code, std::size_t events, double seconds);

    ByteWriter& out_;
    std::vector<double> steps_;  // the table
    double seconds_ = 1.0 / 60.0;
    int run_ = 0;
    int pairFirst_ = -1;  // the code of an eventless frame waiting for a second
    std::unordered_map<std::string, std::size_t> names_;
    std::array<std::uint32_t, 4> axes_{};
    std::array<std::uint32_t, 3> tilt_{};
    std::unordered_map<std::size_t, platform::StickGrip> grips_;  // by name
};

class FrameDecoder {
public:
    // Bounds the frames a file may hold (ten hours at 120 frames a second), so a damaged
    // count cannot ask for the memory of a lifetime.
    static constexpr std::size_t maxFrames = std::size_t{1} << 22;

    explicit FrameDecoder(ByteReader& in) : in_(in) {}
    std::vector<ReplayFrame> read();
    // What happened after the last frame; read after the frames.
    std::vector<ReplayEvent> readAfterLast();

private:
    void table();
    void group(std::vector<ReplayFrame>& frames, std::size_t total);
    double step(int code);
    void events(ReplayFrame& frame, std::size_t count);
    std::vector<ReplayEvent> plainEvents(std::size_t count);
    ReplayEvent event(std::uint8_t tag);
    std::size_t nameIndex(std::uint8_t low);
    StickHeld stick(std::uint8_t low);

    ByteReader& in_;
    std::vector<double> steps_;
    double seconds_ = 1.0 / 60.0;
    std::vector<std::string> names_;
    std::array<std::uint32_t, 4> axes_{};
    std::array<std::uint32_t, 3> tilt_{};
    std::unordered_map<std::size_t, platform::StickGrip> grips_;
};

}  // namespace app
