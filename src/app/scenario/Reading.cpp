/*
 * Turns the words of a script into typed values and compares them with what the game holds. The
 * reading already at hand sets the type: readingLike and valueLike parse a token to match it, and
 * argumentFor does the same from an operation's argument kind. holds then sorts the pair into
 * ticks, absent keys or engine values and applies the comparison. Nothing is stored between calls,
 * and text that does not fit throws ScriptError.
 */
#include "app/scenario/Reading.h"

#include <cmath>
#include <sstream>
#include <type_traits>
#include <vector>

#include "app/scenario/Numbers.h"
#include "app/scenario/ScriptError.h"

namespace app {

using command::Compare;
using platform::Value;

namespace {

// An absolute tolerance for ~, whatever the size of the numbers: 0.5 and 0.50005 match, 1000 and
// 1000.01 do not.
constexpr double nearEnough = 1e-4;

// Marked noreturn so that callers can end a branch with it and need no return value after it.
[[noreturn]] void doesNotFit(const Token& token, const std::string& wanted) {
    throw ScriptError("expected " + wanted + ", got '" + shownToken(token.text) + "'");
}

// Quotes turn a keyword into ordinary text, so "none" in quotes is not the empty reference.
bool isPlainWord(const Token& token, const char* word) {
    return !token.wholeQuoted && token.text == word;
}

// Only these two words count; 1, yes and True are refused.
bool boolean(const Token& token) {
    if (isPlainWord(token, "true")) return true;
    if (isPlainWord(token, "false")) return false;
    doesNotFit(token, "true or false");
}

Value reference(const Token& token, const TargetReader& readTarget) {
    if (isPlainWord(token, "none")) return Value();
    return readTarget(token);
}

// An empty Value counts as a reference, so a field that refers to nothing yet can still be set to
// a target or compared with none.
bool isReference(const Value& v) {
    return std::holds_alternative<std::monostate>(v.data) || v.as<platform::ObjectRef>() ||
           v.as<platform::AnyComponentRef>();
}

// A double holds every float and every 32-bit int exactly, so the int 3 equals the float 3.0 and
// neither side is rounded.
std::optional<double> numeric(const Value& v) {
    if (auto i = v.as<int>()) return *i;
    if (auto f = v.as<float>()) return *f;
    return std::nullopt;
}

// None matches only none. Two components must be the same one, even on a single object; a
// component against an object compares by the object that carries it.
bool sameReference(const Value& a, const Value& b) {
    if (a.isNone() || b.isNone()) return a.isNone() && b.isNone();
    auto* ca = a.as<platform::AnyComponentRef>();
    auto* cb = b.as<platform::AnyComponentRef>();
    if (ca && cb) return ca->get() == cb->get();
    return a.object() == b.object();
}

// Empty for other kinds, which valuesHold takes as "not a vector or rotation".
std::vector<float> components(const Value& v) {
    if (auto p = v.as<platform::Vec3>()) return {p->x, p->y, p->z};
    if (auto q = v.as<platform::Quat>()) return {q->x, q->y, q->z, q->w};
    return {};
}

template <class T>
bool ordered(T a, Compare compare, T b) {
    switch (compare) {
        case Compare::Equal:
            return a == b;
        case Compare::NotEqual:
            return a != b;
        case Compare::Less:
            return a < b;
        case Compare::LessOrEqual:
            return a <= b;
        case Compare::Greater:
            return a > b;
        case Compare::GreaterOrEqual:
            return a >= b;
        case Compare::Near:
            // For ticks this line is dropped at compile time and the throw below is what runs.
            if constexpr (std::is_floating_point_v<T>) return std::fabs(a - b) <= nearEnough;
            throw ScriptError("clock ticks compare exactly, not with ~");
    }
    return false;
}

// Takes the result of a test already made and refuses the orderings and ~. KIND completes the
// message, as in "only == and != apply to references".
bool equality(bool equal, Compare compare, const std::string& kind) {
    if (compare == Compare::Equal) return equal;
    if (compare == Compare::NotEqual) return !equal;
    throw ScriptError(std::string("only == and != apply to ") + kind);
}

bool valuesHold(const Value& actual, Compare compare, const Value& expected) {
    auto a = numeric(actual), b = numeric(expected);
    if (a && b) return ordered(*a, compare, *b);
    const auto ca = components(actual), cb = components(expected);
    if (!ca.empty() && ca.size() == cb.size()) {
        // With == and != the components must match exactly; only ~ allows the tolerance, and it
        // does so for each component apart, not for the distance between the points.
        if (compare != Compare::Near) return equality(ca == cb, compare, "vectors, or ~");
        for (std::size_t i = 0; i < ca.size(); ++i)
            if (std::fabs(ca[i] - cb[i]) > nearEnough) return false;
        return true;
    }
    if (isReference(actual) && isReference(expected))
        return equality(sameReference(actual, expected), compare, "references");
    // The expected side is plain text, since valueLike does not parse lists, so both are compared
    // as they print.
    if (actual.as<Value::List>())
        return equality(platform::formatValue(actual) == platform::formatValue(expected), compare,
                        "lists");
    // The type must agree as well as the printed form, so a text never equals a true/false value
    // that prints alike.
    const bool sameText = actual.data.index() == expected.data.index() &&
                          platform::formatValue(actual) == platform::formatValue(expected);
    return equality(sameText, compare, "text and true/false");
}

}  // namespace

std::vector<float> numbers(const Token& token, std::size_t count, const char* wanted) {
    std::istringstream words(token.text);
    std::vector<float> values;
    // Splits at white space, and each word must be a number as a whole: "1,2,3" fails as one word,
    // and "1 2" fails on the count when three are wanted.
    for (std::string word; words >> word;) {
        auto value = parseNumber<float>(word);
        if (!value) doesNotFit(token, wanted);
        values.push_back(*value);
    }
    if (values.size() != count) doesNotFit(token, wanted);
    return values;
}

std::string formatReading(const Reading& reading) {
    if (auto* ticks = std::get_if<std::uint64_t>(&reading)) return std::to_string(*ticks);
    if (std::holds_alternative<Absent>(reading)) return "absent";
    return platform::formatValue(std::get<Value>(reading));
}

Value valueLike(const Value& current, const Token& token, const TargetReader& readTarget) {
    // Tested first because an empty CURRENT has no other type to go by.
    if (isReference(current)) return reference(token, readTarget);
    if (current.as<bool>()) return boolean(token);
    if (current.as<int>()) {
        // A whole number stays an int. 2.5, or a number too large for an int such as 3000000000,
        // falls through to float, and the caller has to cope with that type.
        if (auto i = parseNumber<int>(token.text)) return *i;
        if (auto f = parseNumber<float>(token.text)) return *f;
        doesNotFit(token, "a number");
    }
    if (current.as<float>()) {
        if (auto f = parseNumber<float>(token.text)) return *f;
        doesNotFit(token, "a number");
    }
    if (current.as<platform::Vec3>()) {
        auto v = numbers(token, 3, "a vector \"x y z\"");
        return platform::Vec3(v[0], v[1], v[2]);
    }
    if (current.as<platform::Quat>()) {
        auto v = numbers(token, 4, "a rotation \"x y z w\"");
        // The constructor takes w first while scripts write it last: "0 0 0 1" gives w = 1 and x,
        // y and z = 0.
        return platform::Quat(v[3], v[0], v[1], v[2]);
    }
    return token.text;  // text, and lists compared as they print
}

Reading readingLike(const Reading& current, const Token& token, const TargetReader& readTarget) {
    if (std::holds_alternative<std::uint64_t>(current)) {
        // Parsed as unsigned 64-bit, so -1 and 1.5 are refused, and so is the word absent, which
        // is looked at only further down.
        if (auto ticks = parseNumber<std::uint64_t>(token.text)) return *ticks;
        doesNotFit(token, "clock ticks");
    }
    if (isPlainWord(token, "absent")) return Absent{};
    if (std::holds_alternative<Absent>(current)) {
        // An absent key compares with whatever a stored one would hold.
        if (auto i = parseNumber<int>(token.text)) return Value(*i);
        if (auto f = parseNumber<float>(token.text)) return Value(*f);
        return Value(token.text);
    }
    return valueLike(std::get<Value>(current), token, readTarget);
}

Value argumentFor(platform::ArgKind kind, const Token& token, const TargetReader& readTarget) {
    using platform::ArgKind;
    switch (kind) {
        case ArgKind::None:
            // Reached only when the script did write an argument, as call skips this function
            // otherwise.
            throw ScriptError("the operation takes no argument");
        case ArgKind::Int:
            // The 0 is a sample that selects the int branch of valueLike; 2.5 still comes back as
            // a float and is left to the operation's own check.
            return valueLike(Value(0), token, readTarget);
        case ArgKind::Float:
            return valueLike(Value(0.0f), token, readTarget);
        case ArgKind::Bool:
            return boolean(token);
        case ArgKind::Text:
            return token.text;
        case ArgKind::Object:
        case ArgKind::Component:
            // Objects and components are read alike; whether the reference suits the operation is
            // not decided here.
            return reference(token, readTarget);
    }
    return Value();
}

bool holds(const Reading& actual, Compare compare, const Reading& expected) {
    auto* a = std::get_if<std::uint64_t>(&actual);
    auto* b = std::get_if<std::uint64_t>(&expected);
    if (a && b) return ordered(*a, compare, *b);
    const bool absentA = std::holds_alternative<Absent>(actual);
    const bool absentB = std::holds_alternative<Absent>(expected);
    if (absentA || absentB) return equality(absentA && absentB, compare, "absent keys");
    // Both sides must hold a Value by now. readingLike sees to it, as it gives ticks only for a
    // reading of ticks.
    return valuesHold(std::get<Value>(actual), compare, std::get<Value>(expected));
}

}  // namespace app
