#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// The replay file's building blocks: little-endian words, base-128 varints, zigzag for signed
// numbers, strings with their length first.
class ByteWriter {
public:
    void byte(std::uint8_t b) { bytes_.push_back(b); }
    void word(std::uint64_t value, int size);
    void varint(std::uint64_t value);
    void signedVarint(std::int64_t value);
    void text(const std::string& s);
    void bits32(float f);
    void bits64(double d);
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// What a reader meets in bytes that are not a replay: the reason, in a few words.
class BadReplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads what ByteWriter wrote; running past the end or an overlong value raises BadReplay.
class ByteReader {
public:
    static constexpr std::size_t maxText = 4096;

    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint8_t byte();
    std::uint64_t word(int size);
    std::uint64_t varint();
    std::int64_t signedVarint();
    std::string text();
    float bits32();
    double bits64();
    // A count of things that take at least one byte each: no more than the bytes left.
    std::size_t count();
    std::size_t left() const { return bytes_.size() - at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// FNV-1a, 64 bits: the file's checksum.
std::uint64_t checksum(std::span<const std::uint8_t> bytes);

}  // namespace app
