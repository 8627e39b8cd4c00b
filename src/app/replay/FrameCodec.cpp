#include "app/replay/FrameCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "platform/input/Input.h"

namespace app {

namespace {

// An event's first byte: its kind in the top three bits, a small number below.
enum Kind : int { KeyDown, KeyUp, Axis, Tilt, Press, Release, Click, Other };
enum OtherEvent : int { AdvertNotWatched, AdvertWatched, FrameRuns, StickGripped };
constexpr int smallNumbers = 31;  // the low bits hold 0..30; 31 says a varint follows
constexpr int runLength = 128;
constexpr std::int64_t maxUnits = 3600 * 1200;  // an hour is longer than any frame
constexpr std::size_t maxNames = 1 << 16;

std::uint8_t tag(int kind, int low) { return static_cast<std::uint8_t>(kind << 5 | low); }

int axisIndex(const std::string& axis) {
    const auto& names = platform::Input::axisNames;
    return static_cast<int>(std::find(names.begin(), names.end(), axis) - names.begin());
}

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

float finiteFloat(std::uint32_t bits) {
    const float f = std::bit_cast<float>(bits);
    if (!std::isfinite(f)) throw BadReplay("an axis or tilt reading is not a number");
    return f;
}

std::uint32_t changedBits(ByteReader& in) {
    const std::uint64_t bits = in.varint();
    if (bits > 0xFFFFFFFFu) throw BadReplay("an axis or tilt reading is too long");
    return static_cast<std::uint32_t>(bits);
}

}  // namespace

void FrameEncoder::write(const std::vector<ReplayFrame>& frames) {
    out_.varint(frames.size());
    for (const ReplayFrame& f : frames) frame(f);
    flushRun();
}

void FrameEncoder::flushRun() {
    if (run_ > 0) out_.byte(static_cast<std::uint8_t>(run_ - 1));
    run_ = 0;
}

void FrameEncoder::frame(const ReplayFrame& f) {
    if (f.before.empty() && f.during.empty() && f.seconds == seconds_) {
        if (++run_ == runLength) flushRun();
        return;
    }
    flushRun();
    std::uint8_t code = 0;
    timeStep(f.seconds, code);
    const std::size_t count = f.before.size() + (f.before.empty() ? 0 : 1) + f.during.size();
    out_.byte(static_cast<std::uint8_t>(0x80 | std::min<std::size_t>(count, 15) << 3 | code));
    for (std::uint8_t b : pendingTime_.take()) out_.byte(b);
    if (count >= 15) out_.varint(count - 15);
    for (const ReplayEvent& e : f.before) event(e);
    if (!f.before.empty()) out_.byte(tag(Other, FrameRuns));
    for (const ReplayEvent& e : f.during) event(e);
}

void FrameEncoder::timeStep(double seconds, std::uint8_t& code) {
    const double scaled = seconds * unitsPerSecond;
    const bool whole = std::isfinite(scaled) && scaled >= 0.0 && scaled <= maxUnits &&
                       static_cast<double>(std::llround(scaled)) / unitsPerSecond == seconds;
    seconds_ = seconds;
    if (!whole) {
        code = 7;
        pendingTime_.varint(0);
        pendingTime_.bits64(seconds);
        return;
    }
    const std::int64_t units = std::llround(scaled);
    const std::int64_t change = units - units_;
    units_ = units;
    if (change >= -3 && change <= 3) {
        code = static_cast<std::uint8_t>(change + 3);
        return;
    }
    code = 7;
    pendingTime_.varint(static_cast<std::uint64_t>(units) + 1);
}

void FrameEncoder::tagged(int kind, const std::string& name) {
    auto [it, added] = names_.emplace(name, names_.size());
    const std::size_t index = it->second;
    out_.byte(tag(kind, static_cast<int>(std::min<std::size_t>(index, smallNumbers))));
    if (index >= smallNumbers) out_.varint(index - smallNumbers);
    if (added) out_.text(name);
}

void FrameEncoder::stick(const StickHeld& held) {
    out_.byte(tag(Other, StickGripped));
    auto [it, added] = names_.emplace(held.path, names_.size());
    out_.varint(it->second);
    if (added) out_.text(held.path);
    // A finger slides: each grip is a small step from the one before on the same stick.
    platform::StickGrip& last = grips_[it->second];
    out_.signedVarint(held.grip.x - std::exchange(last.x, held.grip.x));
    out_.signedVarint(held.grip.y - std::exchange(last.y, held.grip.y));
}

void FrameEncoder::event(const ReplayEvent& e) {
    using namespace platform::input;
    if (auto* key = std::get_if<KeyChanged>(&e))
        return tagged(key->down ? KeyDown : KeyUp, key->key);
    if (auto* axis = std::get_if<AxisMoved>(&e)) {
        const int index = axisIndex(axis->axis);
        if (index >= static_cast<int>(axes_.size())) return;  // an axis Input ignores
        out_.byte(tag(Axis, index));
        out_.varint(bitsOf(axis->value) ^ std::exchange(axes_[index], bitsOf(axis->value)));
        return;
    }
    if (auto* tilt = std::get_if<Tilted>(&e)) {
        out_.byte(tag(Tilt, 0));
        const float values[] = {tilt->acceleration.x, tilt->acceleration.y, tilt->acceleration.z};
        for (int i = 0; i < 3; ++i)
            out_.varint(bitsOf(values[i]) ^ std::exchange(tilt_[i], bitsOf(values[i])));
        return;
    }
    if (auto* button = std::get_if<ButtonEvent>(&e)) {
        using platform::ButtonAction;
        const int kind = button->action == ButtonAction::Press     ? Press
                         : button->action == ButtonAction::Release ? Release
                                                                   : Click;
        return tagged(kind, button->path);
    }
    if (auto* held = std::get_if<StickHeld>(&e)) return stick(*held);
    const auto& advert = std::get<AdvertClosed>(e);
    out_.byte(tag(Other, advert.watched ? AdvertWatched : AdvertNotWatched));
}

std::vector<ReplayFrame> FrameDecoder::read() {
    const std::uint64_t total = in_.varint();
    // A byte holds at most one run of frames.
    if (total > maxFrames || total > in_.left() * runLength)
        throw BadReplay("it counts more frames than it holds");
    std::vector<ReplayFrame> frames;
    frames.reserve(static_cast<std::size_t>(total));
    while (frames.size() < total) group(frames, static_cast<std::size_t>(total));
    return frames;
}

void FrameDecoder::group(std::vector<ReplayFrame>& frames, std::size_t total) {
    const std::uint8_t header = in_.byte();
    if (!(header & 0x80)) {
        const std::size_t run = header + 1u;
        if (frames.size() + run > total) throw BadReplay("a run of frames goes past the last");
        frames.insert(frames.end(), run, ReplayFrame{seconds_, {}, {}});
        return;
    }
    ReplayFrame frame;
    frame.seconds = seconds_ = timeStep(header & 7);
    std::size_t count = (header >> 3) & 15;
    if (count == 15) count += in_.count();
    events(frame, count);
    frames.push_back(std::move(frame));
}

double FrameDecoder::timeStep(std::uint8_t code) {
    std::int64_t units = units_ + code - 3;
    if (code == 7) {
        const std::uint64_t escaped = in_.varint();
        if (escaped == 0) {
            const double seconds = in_.bits64();
            if (!std::isfinite(seconds) || seconds < 0.0 || seconds > maxUnits / 1200.0)
                throw BadReplay("a frame's time step is out of range");
            return seconds;
        }
        if (escaped - 1 > static_cast<std::uint64_t>(maxUnits))
            throw BadReplay("a frame's time step is out of range");
        units = static_cast<std::int64_t>(escaped - 1);
    }
    if (units < 0 || units > maxUnits) throw BadReplay("a frame's time step is out of range");
    units_ = units;
    return static_cast<double>(units) / FrameEncoder::unitsPerSecond;
}

const std::string& FrameDecoder::name(std::uint8_t low) {
    std::size_t index = low;
    if (low == smallNumbers) index += in_.count();
    return nameAt(index);
}

const std::string& FrameDecoder::nameAt(std::size_t index) {
    if (index < names_.size()) return names_[index];
    if (index > names_.size() || names_.size() == maxNames)
        throw BadReplay("a name is used before it is given");
    std::string text = in_.text();
    if (text.empty()) throw BadReplay("a key or button has no name");
    names_.push_back(std::move(text));
    return names_.back();
}

StickHeld FrameDecoder::stick() {
    const std::size_t index = in_.count();
    StickHeld held{nameAt(index), {}};
    platform::StickGrip& last = grips_[index];
    for (int* axis : {&last.x, &last.y}) {
        const std::int64_t step = in_.signedVarint();
        constexpr int rim = platform::StickGrip::steps;
        if (step < -2 * rim || step > 2 * rim || std::abs(*axis + step) > rim)
            throw BadReplay("a stick is held beyond its rim");
        *axis += static_cast<int>(step);
    }
    held.grip = last;
    return held;
}

void FrameDecoder::events(ReplayFrame& frame, std::size_t count) {
    using namespace platform::input;
    std::vector<ReplayEvent> heard;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t t = in_.byte();
        const int kind = t >> 5;
        const std::uint8_t low = t & 31;
        switch (kind) {
            case KeyDown:
            case KeyUp: {
                KeyChanged key{name(low), kind == KeyDown};
                heard.emplace_back(std::move(key));
                break;
            }
            case Axis: {
                if (low >= axes_.size()) throw BadReplay("an axis has no name");
                axes_[low] ^= changedBits(in_);
                heard.push_back(AxisMoved{std::string(platform::Input::axisNames[low]),
                                          finiteFloat(axes_[low])});
                break;
            }
            case Tilt: {
                float values[3];
                for (int j = 0; j < 3; ++j) {
                    tilt_[j] ^= changedBits(in_);
                    values[j] = finiteFloat(tilt_[j]);
                }
                heard.push_back(Tilted{platform::Vec3(values[0], values[1], values[2])});
                break;
            }
            case Press:
            case Release:
            case Click: {
                using platform::ButtonAction;
                const ButtonAction action = kind == Press     ? ButtonAction::Press
                                            : kind == Release ? ButtonAction::Release
                                                              : ButtonAction::Click;
                heard.push_back(ButtonEvent{name(low), action});
                break;
            }
            default:
                if (low == FrameRuns) {
                    if (!frame.before.empty() || heard.empty())
                        throw BadReplay("a frame starts twice");
                    frame.before = std::move(heard);
                    heard.clear();
                    continue;
                }
                if (low == StickGripped) {
                    heard.emplace_back(stick());
                    continue;
                }
                if (low > AdvertWatched) throw BadReplay("an event of no known kind");
                heard.emplace_back(AdvertClosed{low == AdvertWatched});
        }
    }
    frame.during = std::move(heard);
}

}  // namespace app
