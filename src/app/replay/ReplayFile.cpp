/*
 * Turns a Replay into the bytes of a file and back. On the way out the payload's fields are laid
 * down in a fixed order, then sealed with a head before them and a checksum after. On the way in
 * decodeReplay checks that envelope first, and only then lets readPayload take the fields in the
 * same order. Nothing in the payload marks where a field starts, so a change of order or width on
 * one side needs the same change on the other. Failures reach the caller as a short reason in
 * words.
 */
#include "app/replay/ReplayFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/replay/BuildIdentity.h"
#include "app/replay/FrameCodec.h"
#include "app/replay/ReplayBytes.h"

namespace app {

namespace {

constexpr char magic[4] = {'R', 'C', 'R', 'P'};
// decodeReplay refuses any other number, so this has to change whenever the layout does.
constexpr std::uint8_t formatVersion = 3;
constexpr std::size_t headSize = 4 + 1 + 4;  // magic, format, payload length
constexpr std::size_t checksumSize = 8;
// Game time may start anywhere a run can reach, not where adding a frame overflows.
constexpr std::int64_t maxTicks = std::int64_t{1} << 62;

// These values are written into the file, which makes their order part of the format.
enum StoreKind : std::uint8_t { StoredInt, StoredFloat, StoredText };
enum StaticKind : std::uint8_t { StaticBool, StaticInt, StaticFloat, StaticVector, StaticRotation };

void writeStore(ByteWriter& out, const ReplayStart& start) {
    out.varint(start.store.size());
    for (const auto& [key, value] : start.store) {
        out.text(key);
        if (auto* i = std::get_if<int>(&value)) {
            out.byte(StoredInt);
            out.signedVarint(*i);
        } else if (auto* f = std::get_if<float>(&value)) {
            out.byte(StoredFloat);
            out.bits32(*f);
        } else {
            out.byte(StoredText);
            out.text(std::get<std::string>(value));
        }
    }
}

void writeStatics(ByteWriter& out, const ReplayStart& start) {
    out.varint(start.statics.size());
    for (const StaticValue& s : start.statics) {
        out.text(s.className);
        out.text(s.field);
        const platform::Value& v = s.value;
        if (auto* b = v.as<bool>()) {
            out.byte(StaticBool);
            out.byte(*b ? 1 : 0);
        } else if (auto* i = v.as<int>()) {
            out.byte(StaticInt);
            out.signedVarint(*i);
        } else if (auto* f = v.as<float>()) {
            out.byte(StaticFloat);
            out.bits32(*f);
        } else if (auto* p = v.as<platform::Vec3>()) {
            out.byte(StaticVector);
            for (float c : {p->x, p->y, p->z}) out.bits32(c);
        } else {
            // Whatever reaches this branch must be a rotation, as the result of as is
            // dereferenced.
            const auto& r = *v.as<platform::Quat>();
            out.byte(StaticRotation);
            for (float c : {r.x, r.y, r.z, r.w}) out.bits32(c);
        }
    }
}

void writePayload(ByteWriter& out, const Replay& replay) {
    const ReplayStart& start = replay.start;
    out.text(start.build);
    out.text(start.scene);
    out.varint(start.seed);
    out.signedVarint(start.ticks);
    out.signedVarint(start.deltaTicks);
    out.varint(start.frameCount);
    out.bits32(start.timeScale);
    writeStore(out, start);
    writeStatics(out, start);
    FrameEncoder(out).write(replay.frames, replay.afterLast);
    out.varint(replay.advertAnswers.size());
    // Eight answers share a byte, the first in the lowest bit: yes, no, yes packs to 5, and ten
    // answers take two bytes.
    for (std::size_t i = 0; i < replay.advertAnswers.size(); i += 8) {
        std::uint8_t packed = 0;
        for (std::size_t b = 0; b < 8 && i + b < replay.advertAnswers.size(); ++b)
            packed |= static_cast<std::uint8_t>(replay.advertAnswers[i + b] << b);
        out.byte(packed);
    }
    out.byte(replay.end.at == ReplayEndPoint::SceneLeft ? 1 : 0);
    out.text(replay.end.resultLine);
    out.word(replay.end.digest, 8);
}

float finite(float f) {
    if (!std::isfinite(f)) throw BadReplay("a stored number is not a number");
    return f;
}

void readStore(ByteReader& in, ReplayStart& start) {
    for (std::size_t n = in.count(); n > 0; --n) {
        std::string key = in.text();
        switch (in.byte()) {
            case StoredInt:
                start.store.emplace_back(std::move(key), static_cast<int>(in.signedVarint()));
                break;
            case StoredFloat:
                start.store.emplace_back(std::move(key), finite(in.bits32()));
                break;
            case StoredText:
                start.store.emplace_back(std::move(key), in.text());
                break;
            default:
                throw BadReplay("a saved value of no known kind");
        }
    }
}

void readStatics(ByteReader& in, ReplayStart& start) {
    for (std::size_t n = in.count(); n > 0; --n) {
        // Braces evaluate their items from left to right, so the class name is read before the
        // field, as it was written.
        StaticValue s{in.text(), in.text(), {}};
        switch (in.byte()) {
            case StaticBool:
                s.value = in.byte() != 0;
                break;
            case StaticInt:
                s.value = static_cast<int>(in.signedVarint());
                break;
            case StaticFloat:
                s.value = finite(in.bits32());
                break;
            case StaticVector: {
                // x and y are read ahead of the call because the evaluation order of constructor
                // arguments is not fixed; with one read left inside it, order no longer matters.
                const float x = finite(in.bits32()), y = finite(in.bits32());
                s.value = platform::Vec3(x, y, finite(in.bits32()));
                break;
            }
            case StaticRotation: {
                const float x = finite(in.bits32()), y = finite(in.bits32());
                const float z = finite(in.bits32()), w = finite(in.bits32());
                // The file holds x, y, z, w, while this constructor takes w first.
                s.value = platform::Quat(w, x, y, z);
                break;
            }
            default:
                throw BadReplay("a class value of no known kind");
        }
        start.statics.push_back(std::move(s));
    }
}

std::int64_t ticks(ByteReader& in) {
    const std::int64_t t = in.signedVarint();
    if (t < 0 || t > maxTicks) throw BadReplay("its game time is out of range");
    return t;
}

Replay readPayload(ByteReader& in, const std::string& build) {
    Replay replay;
    ReplayStart& start = replay.start;
    start.build = in.text();
    // Checked before any other field is read, so the rest is interpreted only by the build that
    // wrote it.
    if (start.build != build) throw BadReplay("recorded by another build");
    start.scene = in.text();
    if (!isLevelScene(start.scene)) throw BadReplay("it starts no level");
    start.seed = static_cast<std::uint32_t>(in.varint());
    start.ticks = ticks(in);
    start.deltaTicks = ticks(in);
    start.frameCount = in.varint();
    // The bound also keeps the count within a signed 64-bit number.
    if (start.frameCount > static_cast<std::uint64_t>(maxTicks))
        throw BadReplay("its frame count is out of range");
    start.timeScale = finite(in.bits32());
    // finite has already refused NaN, which would pass both of these comparisons.
    if (start.timeScale < 0.0f || start.timeScale > 100.0f)
        throw BadReplay("its time scale is out of range");
    readStore(in, start);
    readStatics(in, start);
    // The decoder keeps names and last values in its members, so one object reads the frames and
    // then what follows them.
    FrameDecoder frames(in);
    replay.frames = frames.read();
    replay.afterLast = frames.readAfterLast();
    const std::uint64_t answers = in.varint();
    // count() would not do here, as it expects a whole byte for each item. With 2 bytes left, 16
    // answers pass and 17 do not.
    if (answers > in.left() * 8) throw BadReplay("it counts more advert answers than it holds");
    std::uint8_t packed = 0;
    for (std::uint64_t i = 0; i < answers; ++i) {
        // A new byte is due at answers 0, 8, 16 and so on; answer 10 is bit 2 of the second byte.
        if (i % 8 == 0) packed = in.byte();
        replay.advertAnswers.push_back((packed >> (i % 8)) & 1);
    }
    const std::uint8_t at = in.byte();
    if (at > 1) throw BadReplay("its end is of no known kind");
    replay.end.at = at ? ReplayEndPoint::SceneLeft : ReplayEndPoint::FrameEnd;
    replay.end.resultLine = in.text();
    replay.end.digest = in.word(8);
    // A remainder means that the fields were not read the way they were written.
    if (in.left() != 0) throw BadReplay("bytes are left over after its end");
    return replay;
}

}  // namespace

std::vector<std::uint8_t> sealReplayPayload(std::span<const std::uint8_t> payload) {
    ByteWriter out;
    for (char c : magic) out.byte(static_cast<std::uint8_t>(c));
    out.byte(formatVersion);
    // Four bytes hold the length, so a payload has to stay below 4 GiB.
    out.word(payload.size(), 4);
    for (std::uint8_t b : payload) out.byte(b);
    // The sum covers the head too, so a changed version or length also shows.
    out.word(checksum(out.bytes()), 8);
    return out.take();
}

std::vector<std::uint8_t> encodeReplay(const Replay& replay) {
    ByteWriter payload;
    writePayload(payload, replay);
    return sealReplayPayload(payload.bytes());
}

std::variant<Replay, std::string> decodeReplay(std::span<const std::uint8_t> bytes,
                                               const std::string& build) {
    // The size is tested first, so that std::equal does not run past a shorter input.
    if (bytes.size() < sizeof magic ||
        !std::equal(std::begin(magic), std::end(magic), bytes.begin()))
        return std::string("not a replay file");
    // The smallest file that passes is 9 + 8 = 17 bytes, with an empty payload. Below that the
    // subtraction for held would wrap around to a huge number.
    if (bytes.size() < headSize + checksumSize) return std::string("cut short");
    ByteReader head(bytes.subspan(4, 5));
    const std::uint8_t version = head.byte();
    const std::uint64_t length = head.word(4);
    const std::size_t held = bytes.size() - headSize - checksumSize;
    // In a file of 100 bytes held is 83: a stated length of 90 means that the end is missing, one
    // of 80 that something was added.
    if (length > held) return std::string("cut short");
    if (length < held) return std::string("damaged (bytes after its end)");
    const auto sealed = bytes.first(headSize + held);
    if (checksum(sealed) != ByteReader(bytes.last(checksumSize)).word(8))
        return std::string("damaged (its checksum does not match)");
    // Judged after the checksum, so a damaged version byte is reported as damage and not as
    // another build. For that to work, every format has to keep this head and checksum.
    if (version != formatVersion) return std::string("recorded by another build");
    try {
        ByteReader in(bytes.subspan(headSize, held));
        return readPayload(in, build);
    } catch (const BadReplay& bad) {
        const std::string reason = bad.what();
        // This reason goes out without "damaged", since the file itself is whole. It is matched by
        // its text, so the wording here and in readPayload must stay the same.
        if (reason == "recorded by another build") return reason;
        return "damaged (" + reason + ")";
    }
}

std::optional<std::string> writeReplayFile(const std::filesystem::path& path,
                                           const Replay& replay) {
    const std::vector<std::uint8_t> bytes = encodeReplay(replay);
    // The bytes go to a neighbouring file that is renamed at the end, so a write that fails
    // halfway leaves an earlier file at path untouched.
    std::filesystem::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, and a full disk may show only then, so out is
        // tested afterwards. The same test catches a file that could not be opened.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return std::string("cannot be written");
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (!error) return std::nullopt;
    // The rename's error is overwritten here; the outcome is already decided.
    std::filesystem::remove(part, error);
    return std::string("cannot be put in place");
}

std::variant<Replay, std::string> readReplayFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string("cannot be read");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (in.bad()) return std::string("cannot be read");
    // A replay has to carry the running program's own build identity to be accepted.
    return decodeReplay(bytes, buildIdentity());
}

}  // namespace app
