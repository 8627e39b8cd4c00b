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
// window steps such frames, see FrameClock), each a small change from the one before; a run
// of frames that repeat the time step and carry no event takes one byte for up to 128 of
// them. Key names and button paths are written the first time and numbered after that;
// axes and tilt carry only the bits that changed, a stick's grip its step from the last.
class FrameEncoder {
public:
    static constexpr double unitsPerSecond = FrameClock::unitsPerSecond;

    explicit FrameEncoder(ByteWriter& out) : out_(out) {}
    void write(const std::vector<ReplayFrame>& frames);

private:
    void frame(const ReplayFrame& frame);
    void timeStep(double seconds, std::uint8_t& code);
    void event(const ReplayEvent& event);
    void tagged(int kind, const std::string& name);
    void stick(const StickHeld& held);
    void flushRun();

    ByteWriter& out_;
    ByteWriter pendingTime_;  // the escape of a time step that is no small change
    std::int64_t units_ = 20;
    double seconds_ = 1.0 / 60.0;
    int run_ = 0;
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

private:
    void group(std::vector<ReplayFrame>& frames, std::size_t total);
    double timeStep(std::uint8_t code);
    void events(ReplayFrame& frame, std::size_t count);
    const std::string& name(std::uint8_t low);
    const std::string& nameAt(std::size_t index);
    StickHeld stick();

    ByteReader& in_;
    std::int64_t units_ = 20;
    double seconds_ = 1.0 / 60.0;
    std::vector<std::string> names_;
    std::array<std::uint32_t, 4> axes_{};
    std::array<std::uint32_t, 3> tilt_{};
    std::unordered_map<std::size_t, platform::StickGrip> grips_;
};

}  // namespace app
