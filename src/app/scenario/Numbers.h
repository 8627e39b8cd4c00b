#pragma once
#include <charconv>
#include <optional>
#include <string_view>

namespace app {

// A number written in a script: the whole text must be one number of type T, so clock
// ticks stay exact unsigned 64-bit integers and never pass through a float.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace app
