/*
 * Turns a replay's frames and input events into compact bytes and back. FrameEncoder::write() puts
 * out the frame count, a table of common time steps, the frames with their events, then the events
 * after the last frame; FrameDecoder must be asked in that order, read() before readAfterLast().
 * Both sides keep the same running memory of the last time step, the names met and the last axis,
 * tilt and stick readings, because later bytes hold only a place or a change. A change to what one
 * side writes or remembers therefore needs its match in the other.
 */
#include "app/replay/FrameCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/input/Input.h"

namespace app {

namespace {

// A frame group's first byte: 0rrrrrrr a run of r + 1 eventless frames repeating the time
// step; 10aaabbb two eventless frames, steps a and b of the table; 11tttccc one frame, step
// t of the table (7: a number follows, the step's place in the table or 15, written out),
// with c events (7: a count follows).
constexpr int runLength = 128;
constexpr int tableSize = 15;
// A pair gives each code three bits, and all of 0 to 7 are table places there. In a single frame 7
// is the escape, which leaves 0 to 6.
constexpr int pairSteps = 8;
constexpr int fewSteps = 7;
constexpr int writtenOut = 15;
constexpr int fewEvents = 7;
constexpr std::int64_t maxUnits = 3600 * 1200;  // an hour is longer than any frame

// An event's first byte: its kind in the top three bits, a small number below.
enum Kind : int { KeyDown, KeyUp, Device, Stick, Press, Release, Click, Other };
// FrameRuns is no event of the replay but the mark between a frame's events before and during it.
enum OtherEvent : int { AdvertNotWatched, AdvertWatched, FrameRuns };
constexpr int tiltLow = 4;        // a device event's low bits: an axis, or this
constexpr int smallNumbers = 31;  // the low bits hold 0..30; 31 says a varint follows
constexpr std::size_t maxNames = 1 << 16;
constexpr std::uint8_t stepsApart = 0xFF;  // a stick's step too long for one byte each way

// LOW must fit in five bits, or it would spill into the kind.
std::uint8_t tag(int kind, int low) { return static_cast<std::uint8_t>(kind << 5 | low); }

// Gives whole units only when secondsOf() turns them back into exactly the same double, so
// replayed time matches to the last bit. 1/60 s is 20 units; 0.0166 s rounds to 20 too but comes
// back different, so it gives none.
std::optional<std::int64_t> wholeUnits(double seconds) {
    const double scaled = seconds * FrameEncoder::unitsPerSecond;
    if (!std::isfinite(scaled) || scaled < 0.0 || scaled > maxUnits) return std::nullopt;
    const std::int64_t units = std::llround(scaled);
    if (static_cast<double>(units) / FrameEncoder::unitsPerSecond != seconds) return std::nullopt;
    return units;
}

double secondsOf(std::int64_t units) {
    return static_cast<double>(units) / FrameEncoder::unitsPerSecond;
}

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

// Half a byte holds a step plus 8, so -8 to 7 fits.
bool packable(int step) { return step >= -8 && step <= 7; }

}  // namespace

void FrameEncoder::write(const std::vector<ReplayFrame>& frames,
                         const std::vector<ReplayEvent>& afterLast) {
    out_.varint(frames.size());
    table(frames);
    for (const ReplayFrame& f : frames) frame(f);
    // Frames held back for merging must go out before the tail. At most one of these two has
    // anything waiting.
    flushRun();
    flushPair();
    out_.varint(afterLast.size());
    for (const ReplayEvent& e : afterLast) event(e);
}

// Keeps up to 15 steps, the most frequent first, so that they get the codes that fit in a header.
// The map yields steps in rising order and the sort is stable, so equal counts put the shorter
// step first. Steps that are not whole units stay out.
void FrameEncoder::table(const std::vector<ReplayFrame>& frames) {
    std::map<std::int64_t, std::size_t> counts;
    for (const ReplayFrame& f : frames)
        if (auto units = wholeUnits(f.seconds)) ++counts[*units];
    std::vector<std::pair<std::int64_t, std::size_t>> common(counts.begin(), counts.end());
    std::stable_sort(common.begin(), common.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (common.size() > tableSize) common.resize(tableSize);
    out_.varint(common.size());
    for (const auto& [units, count] : common) {
        out_.varint(static_cast<std::uint64_t>(units));
        steps_.push_back(secondsOf(units));
    }
}

// Comparing doubles exactly works because the table holds results of secondsOf(), and wholeUnits()
// accepts a step only if it equals that result.
int FrameEncoder::codeOf(double seconds) const {
    const auto it = std::find(steps_.begin(), steps_.end(), seconds);
    return it == steps_.end() ? writtenOut : static_cast<int>(it - steps_.begin());
}

void FrameEncoder::literal(double seconds) {
    // Units are written plus one, which frees 0 to announce a raw double: 20 units become 21.
    if (auto units = wholeUnits(seconds))
        return out_.varint(static_cast<std::uint64_t>(*units) + 1);
    out_.varint(0);
    out_.bits64(seconds);
}

void FrameEncoder::flushRun() {
    if (run_ > 0) out_.byte(static_cast<std::uint8_t>(run_ - 1));
    run_ = 0;
}

void FrameEncoder::flushPair() {
    // The 0.0 is not used: a waiting code is below 8, so its step is in the table.
    if (pairFirst_ >= 0) single(pairFirst_, 0, 0.0);
    pairFirst_ = -1;
}

// Step 2 with three events gives 0xD3; step 9 with ten gives 0xFF, then 9, then 3. The decoder
// reads what follows in this order: place, written-out step, event count.
void FrameEncoder::single(int code, std::size_t events, double seconds) {
    const auto counted = static_cast<int>(std::min<std::size_t>(events, fewEvents));
    out_.byte(static_cast<std::uint8_t>(0xC0 | std::min(code, fewSteps) << 3 | counted));
    if (code >= fewSteps) out_.varint(static_cast<std::uint64_t>(code));
    if (code == writtenOut) literal(seconds);
    if (events >= fewEvents) out_.varint(events - fewEvents);
}

// Eventless frames are held back to be merged. One that repeats the last step lengthens run_; one
// with a new step and a code below 8 waits in pairFirst_ for a partner. A frame with events
// flushes both first, which keeps the frames in order. seconds_ follows each frame, as the
// decoder's does, because a run names no step of its own.
void FrameEncoder::frame(const ReplayFrame& f) {
    const int code = codeOf(f.seconds);
    if (f.before.empty() && f.during.empty()) {
        if (pairFirst_ >= 0 && code < pairSteps) {
            out_.byte(static_cast<std::uint8_t>(0x80 | pairFirst_ << 3 | code));
            pairFirst_ = -1;
            seconds_ = f.seconds;
            return;
        }
        flushPair();
        if (f.seconds == seconds_) {
            // One byte counts at most 128 frames, so a longer run goes on in another.
            if (++run_ == runLength) flushRun();
            return;
        }
        flushRun();
        seconds_ = f.seconds;
        if (code < pairSteps) {
            pairFirst_ = code;
            return;
        }
        return single(code, 0, f.seconds);
    }
    flushRun();
    flushPair();
    seconds_ = f.seconds;
    // The mark between the two lists counts as an event: two before and one during give 4. With
    // nothing before, there is no mark.
    single(code, f.before.size() + (f.before.empty() ? 0 : 1) + f.during.size(), f.seconds);
    for (const ReplayEvent& e : f.before) event(e);
    if (!f.before.empty()) out_.byte(tag(Other, FrameRuns));
    for (const ReplayEvent& e : f.during) event(e);
}

// Names are numbered in order of first use, keys, buttons and sticks sharing one list, and the
// text follows only the first time. Number 40 is written as 31 in the low bits, then 9.
void FrameEncoder::tagged(int kind, const std::string& name) {
    auto [it, added] = names_.emplace(name, names_.size());
    const std::size_t index = it->second;
    out_.byte(tag(kind, static_cast<int>(std::min<std::size_t>(index, smallNumbers))));
    if (index >= smallNumbers) out_.varint(index - smallNumbers);
    if (added) out_.text(name);
}

void FrameEncoder::stick(const StickHeld& held) {
    tagged(Stick, held.path);
    // Comes after tagged(), which has given the path its number.
    platform::StickGrip& last = grips_[names_.at(held.path)];
    const int dx = held.grip.x - std::exchange(last.x, held.grip.x);
    const int dy = held.grip.y - std::exchange(last.y, held.grip.y);
    // A sliding finger moves the knob a few steps a frame: both in one byte.
    if (packable(dx) && packable(dy) && (dx != 7 || dy != 7))
        return out_.byte(static_cast<std::uint8_t>((dx + 8) << 4 | (dy + 8)));
    // Steps of 1 and -2 pack into 0x96. Steps of 7 both ways would pack into 0xFF, the mark for
    // this longer form, so they are written here too.
    out_.byte(stepsApart);
    out_.signedVarint(dx);
    out_.signedVarint(dy);
}

void FrameEncoder::event(const ReplayEvent& e) {
    using namespace platform::input;
    if (auto* key = std::get_if<KeyChanged>(&e))
        return tagged(key->down ? KeyDown : KeyUp, key->key);
    if (auto* axis = std::get_if<AxisMoved>(&e)) {
        const int index = axisIndex(axis->axis);
        if (index >= static_cast<int>(axes_.size())) return;  // an axis Input ignores
        out_.byte(tag(Device, index));
        // XOR with the last reading's bits leaves 0 for an unchanged value, the shortest varint.
        // The exchange keeps the new bits for the next reading.
        out_.varint(bitsOf(axis->value) ^ std::exchange(axes_[index], bitsOf(axis->value)));
        return;
    }
    if (auto* tilt = std::get_if<Tilted>(&e)) {
        out_.byte(tag(Device, tiltLow));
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
    table();
    std::vector<ReplayFrame> frames;
    // The count has been held against the bytes that were left, 128 frames to each, so a false one
    // cannot reserve memory without bound.
    frames.reserve(static_cast<std::size_t>(total));
    while (frames.size() < total) group(frames, static_cast<std::size_t>(total));
    return frames;
}

std::vector<ReplayEvent> FrameDecoder::readAfterLast() { return plainEvents(in_.count()); }

void FrameDecoder::table() {
    const std::uint64_t size = in_.varint();
    if (size > tableSize) throw BadReplay("its table of time steps is too long");
    for (std::uint64_t i = 0; i < size; ++i) {
        const std::uint64_t units = in_.varint();
        if (units > static_cast<std::uint64_t>(maxUnits))
            throw BadReplay("a frame's time step is out of range");
        steps_.push_back(secondsOf(static_cast<std::int64_t>(units)));
    }
}

void FrameDecoder::group(std::vector<ReplayFrame>& frames, std::size_t total) {
    const std::uint8_t header = in_.byte();
    if (!(header & 0x80)) {
        const std::size_t run = header + 1u;
        if (frames.size() + run > total) throw BadReplay("a run of frames goes past the last");
        // 0x05 repeats the last step for six frames without reading another byte.
        frames.insert(frames.end(), run, ReplayFrame{seconds_, {}, {}});
        return;
    }
    if (!(header & 0x40)) {
        if (frames.size() + 2 > total) throw BadReplay("a run of frames goes past the last");
        // These codes stop at 7, so step() takes both from the table and throws if it has no such
        // place.
        for (int code : {(header >> 3) & 7, header & 7})
            frames.push_back(ReplayFrame{seconds_ = step(code), {}, {}});
        return;
    }
    // A single frame needs no test against TOTAL, because read() calls this only while a frame is
    // still due.
    ReplayFrame frame;
    int code = (header >> 3) & 7;
    if (code == fewSteps) {
        const std::uint64_t place = in_.varint();
        // Places 0 to 6 fit in the header itself, so they are refused when written as a number.
        if (place < fewSteps || place > writtenOut)
            throw BadReplay("a frame's time step is not in its table");
        code = static_cast<int>(place);
    }
    frame.seconds = seconds_ = step(code);
    std::size_t count = header & 7;
    if (count == fewEvents) count += in_.count();
    events(frame, count);
    frames.push_back(std::move(frame));
}

double FrameDecoder::step(int code) {
    if (code < static_cast<int>(steps_.size())) return steps_[code];
    if (code != writtenOut) throw BadReplay("a frame's time step is not in its table");
    // Undoes literal(): after 0 comes a raw double, and anything else is the units plus one.
    const std::uint64_t escaped = in_.varint();
    if (escaped == 0) {
        const double seconds = in_.bits64();
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > secondsOf(maxUnits))
            throw BadReplay("a frame's time step is out of range");
        return seconds;
    }
    if (escaped - 1 > static_cast<std::uint64_t>(maxUnits))
        throw BadReplay("a frame's time step is out of range");
    return secondsOf(static_cast<std::int64_t>(escaped - 1));
}

// A number equal to the count of names so far brings in a new one, with its text following. A
// larger one would leave a gap and is refused.
std::size_t FrameDecoder::nameIndex(std::uint8_t low) {
    std::size_t index = low;
    if (low == smallNumbers) index += in_.count();
    if (index < names_.size()) return index;
    if (index > names_.size() || names_.size() == maxNames)
        throw BadReplay("a name is used before it is given");
    std::string text = in_.text();
    if (text.empty()) throw BadReplay("a key or button has no name");
    names_.push_back(std::move(text));
    return index;
}

StickHeld FrameDecoder::stick(std::uint8_t low) {
    const std::size_t index = nameIndex(low);
    platform::StickGrip& last = grips_[index];
    std::int64_t dx = 0, dy = 0;
    const std::uint8_t packed = in_.byte();
    if (packed != stepsApart) {
        dx = (packed >> 4) - 8;
        dy = (packed & 15) - 8;
    } else {
        dx = in_.signedVarint();
        dy = in_.signedVarint();
    }
    constexpr int rim = platform::StickGrip::steps;
    // The widest step is 2 * rim, from one side to the other. Testing that first keeps a huge
    // number from overflowing the sum. Each axis is checked by itself.
    for (auto [axis, step] : {std::pair{&last.x, dx}, std::pair{&last.y, dy}}) {
        if (step < -2 * rim || step > 2 * rim || std::abs(*axis + step) > rim)
            throw BadReplay("a stick is held beyond its rim");
        *axis += static_cast<int>(step);
    }
    return StickHeld{names_[index], last};
}

ReplayEvent FrameDecoder::event(std::uint8_t t) {
    using namespace platform::input;
    const int kind = t >> 5;
    const std::uint8_t low = t & 31;
    switch (kind) {
        case KeyDown:
        case KeyUp:
            return KeyChanged{names_[nameIndex(low)], kind == KeyDown};
        case Device: {
            // Tested ahead of the axes: low bits of 4 mean tilt, so an axis's place must stay
            // below that.
            if (low == tiltLow) {
                float values[3];
                for (int j = 0; j < 3; ++j) {
                    // Undoes the encoder's XOR and keeps the bits for the next reading. The
                    // finished float is what must be finite; the change alone may be any pattern.
                    tilt_[j] ^= changedBits(in_);
                    values[j] = finiteFloat(tilt_[j]);
                }
                return Tilted{platform::Vec3(values[0], values[1], values[2])};
            }
            if (low >= axes_.size()) throw BadReplay("an axis has no name");
            axes_[low] ^= changedBits(in_);
            return AxisMoved{std::string(platform::Input::axisNames[low]), finiteFloat(axes_[low])};
        }
        case Stick:
            return stick(low);
        case Press:
        case Release:
        case Click: {
            using platform::ButtonAction;
            const ButtonAction action = kind == Press     ? ButtonAction::Press
                                        : kind == Release ? ButtonAction::Release
                                                          : ButtonAction::Click;
            return ButtonEvent{names_[nameIndex(low)], action};
        }
        // Of the eight kinds only Other is left. FrameRuns is refused here: events() takes the
        // mark out itself, and the events after the last frame have none.
        default:
            if (low > AdvertWatched) throw BadReplay("an event of no known kind");
            return AdvertClosed{low == AdvertWatched};
    }
}

std::vector<ReplayEvent> FrameDecoder::plainEvents(std::size_t count) {
    std::vector<ReplayEvent> heard;
    for (std::size_t i = 0; i < count; ++i) heard.push_back(event(in_.byte()));
    return heard;
}

// COUNT includes the mark. Events gather in HEARD until the mark moves them to BEFORE, and those
// after it go to DURING; with no mark, all go to DURING.
void FrameDecoder::events(ReplayFrame& frame, std::size_t count) {
    std::vector<ReplayEvent> heard;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t t = in_.byte();
        if (t == tag(Other, FrameRuns)) {
            // The encoder writes the mark once a frame at most, and only after an event, so a
            // second mark or one with nothing ahead of it is an error.
            if (!frame.before.empty() || heard.empty()) throw BadReplay("a frame starts twice");
            frame.before = std::move(heard);
            heard.clear();
            continue;
        }
        heard.push_back(event(t));
    }
    frame.during = std::move(heard);
}

}  // namespace app
