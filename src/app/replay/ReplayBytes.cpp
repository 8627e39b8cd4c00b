/*
 * Packs numbers and strings into a growing list of bytes and reads them back. The bytes carry no
 * types, so reads must come in the order of the writes. Reading moves one shared position forward
 * and throws BadReplay rather than pass the end of the span.
 */
#include "app/replay/ReplayBytes.h"

#include <bit>

namespace app {

// Only the lowest size bytes are kept, so the value has to fit in them.
void ByteWriter::word(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::varint(std::uint64_t value) {
    // Seven bits go out at a time, lowest first, the top bit set while more follow: 300 becomes
    // 0xAC 0x02.
    while (value >= 0x80) {
        byte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::signedVarint(std::int64_t value) {
    const auto u = static_cast<std::uint64_t>(value);
    // The sign ends up in the lowest bit, which keeps small negatives short: 0, -1, 1, -2 become
    // 0, 1, 2, 3.
    varint((u << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ByteWriter::text(const std::string& s) {
    varint(s.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void ByteWriter::bits32(float f) { word(std::bit_cast<std::uint32_t>(f), 4); }
void ByteWriter::bits64(double d) { word(std::bit_cast<std::uint64_t>(d), 8); }

std::uint8_t ByteReader::byte() {
    if (at_ >= bytes_.size()) throw BadReplay("it ends in the middle of a value");
    return bytes_[at_++];
}

std::uint64_t ByteReader::word(int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint64_t{byte()} << (8 * i);
    return value;
}

std::uint64_t ByteReader::varint() {
    std::uint64_t value = 0;
    // The tenth byte is read at shift 63; if its top bit still promises more, the number is
    // refused.
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t b = byte();
        value |= std::uint64_t{b & 0x7Fu} << shift;
        if (!(b & 0x80)) return value;
    }
    throw BadReplay("a number runs too long");
}

std::int64_t ByteReader::signedVarint() {
    const std::uint64_t u = varint();
    // The right-hand term is 0 for an even u and all ones for an odd one, so 3 becomes 1 and then,
    // flipped, -2.
    return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
}

std::string ByteReader::text() {
    const std::uint64_t size = varint();
    if (size > maxText || size > left()) throw BadReplay("a text runs too long");
    const auto* first = reinterpret_cast<const char*>(bytes_.data() + at_);
    at_ += size;
    return std::string(first, size);
}

float ByteReader::bits32() { return std::bit_cast<float>(static_cast<std::uint32_t>(word(4))); }
double ByteReader::bits64() { return std::bit_cast<double>(word(8)); }

std::size_t ByteReader::count() {
    const std::uint64_t n = varint();
    if (n > left()) throw BadReplay("a count is larger than what follows");
    return static_cast<std::size_t>(n);
}

std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 14695981039346656037ULL;
    for (std::uint8_t b : bytes) value = (value ^ b) * 1099511628211ULL;
    return value;
}

}  // namespace app
