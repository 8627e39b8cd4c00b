#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/scenario/Script.h"
#include "app/scenario/Token.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Value.h"

namespace app {

// A store key that was never written.
struct Absent {
    bool operator==(const Absent&) const = default;
};

// What a target reads as: an engine value, the local clock's exact ticks, or an absent key.
using Reading = std::variant<platform::Value, std::uint64_t, Absent>;

std::string formatReading(const Reading& reading);

// COUNT numbers written in one token ("1 2 3"); throws ScriptError naming WANTED otherwise.
std::vector<float> numbers(const Token& token, std::size_t count, const char* wanted);

// Resolves a target written as a value (an object or component argument, a reference to
// compare with) to an object or component value.
using TargetReader = std::function<platform::Value(const Token&)>;

// Reads TOKEN as a value of the kind CURRENT holds: "1 2 3" for a vector, 5 for a number,
// none or a target for a reference. Throws ScriptError when the text does not fit.
platform::Value valueLike(const platform::Value& current, const Token& token,
                          const TargetReader& readTarget);
Reading readingLike(const Reading& current, const Token& token, const TargetReader& readTarget);

// The argument an operation of KIND takes, read from TOKEN.
platform::Value argumentFor(platform::ArgKind kind, const Token& token,
                            const TargetReader& readTarget);

// Whether ACTUAL COMPARE EXPECTED holds; throws ScriptError for a comparison that does not
// apply to the values (ordering vectors, approximating text).
bool holds(const Reading& actual, command::Compare compare, const Reading& expected);

}  // namespace app
