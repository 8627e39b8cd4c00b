/*
 * Turns one database row into a typed preference value, tolerating a value column whose SQLite
 * type does not match the row's kind. readStoredValue() picks a converter by kind, and the
 * converter looks at the actual column type and returns nothing when no sensible value exists. It
 * then compares the actual type with the expected one and, on a mismatch, builds a log text from
 * what was found and what it reads as. Columns are 0 key, 1 kind, 2 value.
 */
#include "platform/store/StoredValue.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr std::size_t shownTextLength = 40;

std::string describeColumn(const SqliteStatement& row, int column) {
    switch (row.columnType(column)) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(row.columnInt64(column));
        case SQLITE_FLOAT:
            return "the real " + std::to_string(row.columnDouble(column));
        case SQLITE_TEXT: {
            const std::string text = row.columnText(column);
            if (text.size() <= shownTextLength) return "the text '" + text + "'";
            return "the text '" + text.substr(0, shownTextLength) + "...'";
        }
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "null";
    }
}

// Drops the fraction toward zero, then clamps before the cast, since casting an out-of-range
// double to int is undefined. So -2.9 gives -2 and 3e9 gives 2147483647. NaN passes through clamp
// unchanged, so callers must rule it out first.
int clampToInt(double value) {
    return static_cast<int>(std::clamp(std::trunc(value),
                                       static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

bool fitsInInt(long long value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Succeeds when the number takes up the entire text. "12abc" stops early and " 12" fails at once,
// as from_chars skips no spaces; a number out of range for T sets ec.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<PreferenceValue> intFrom(const SqliteStatement& row) {
    switch (row.columnType(2)) {
        case SQLITE_INTEGER:
            return clampToInt(static_cast<double>(row.columnInt64(2)));
        case SQLITE_FLOAT:
            if (std::isnan(row.columnDouble(2))) return std::nullopt;
            return clampToInt(row.columnDouble(2));
        case SQLITE_TEXT:
            // Parsing as double rather than int lets "12.7" read as 12 and "1e3" as 1000. The text
            // "nan" parses too, hence the extra check.
            if (auto parsed = parseWhole<double>(row.columnText(2)); parsed && !std::isnan(*parsed))
                return clampToInt(*parsed);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<PreferenceValue> floatFrom(const SqliteStatement& row) {
    switch (row.columnType(2)) {
        case SQLITE_NULL:  // SQLite stores a NaN as NULL.
            return std::numeric_limits<float>::quiet_NaN();
        // SQLite converts an integer to double here. Narrowing to float then rounds what float
        // cannot hold: 16777217 becomes 16777216.
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return static_cast<float>(row.columnDouble(2));
        case SQLITE_TEXT:
            if (auto parsed = parseWhole<float>(row.columnText(2))) return *parsed;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<PreferenceValue> textFrom(const SqliteStatement& row) {
    if (row.isNull(2)) return std::nullopt;
    return row.columnText(2);
}

int expectedType(StoredKind kind) {
    switch (kind) {
        case StoredKind::Int:
            return SQLITE_INTEGER;
        case StoredKind::Float:
            return SQLITE_FLOAT;
        case StoredKind::Text:
            return SQLITE_TEXT;
    }
    return SQLITE_NULL;
}

const char* kindName(StoredKind kind) {
    switch (kind) {
        case StoredKind::Int:
            return "int";
        case StoredKind::Float:
            return "float";
        case StoredKind::Text:
            return "text";
    }
    return "?";
}

std::string readsAs(const std::optional<PreferenceValue>& value) {
    if (!value) return "absent";
    if (const int* i = std::get_if<int>(&*value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&*value)) return std::to_string(*f);
    return "'" + std::get<std::string>(*value).substr(0, shownTextLength) + "'";
}

}  // namespace

StoredValue readStoredValue(const SqliteStatement& row) {
    // StoredKind has a fixed underlying type, so any int may be cast to it; values without an
    // enumerator reach the default case below.
    const auto kind = static_cast<StoredKind>(row.columnInt(1));
    StoredValue stored;
    switch (kind) {
        case StoredKind::Int:
            stored.value = intFrom(row);
            break;
        case StoredKind::Float:
            stored.value = floatFrom(row);
            break;
        case StoredKind::Text:
            stored.value = textFrom(row);
            break;
        default:
            stored.unknownKind = true;
            return stored;
    }
    const int type = row.columnType(2);
    // A NULL in a float row is how a NaN was saved, so it is normal and not reported as a
    // conversion.
    const bool ownNaN = kind == StoredKind::Float && type == SQLITE_NULL;
    // The type alone is not enough for ints: 3000000000 in an int row is an SQLITE_INTEGER but
    // fails fitsInInt, so it is reported as reading as 2147483647.
    const bool fits =
        type == expectedType(kind) && (kind != StoredKind::Int || fitsInInt(row.columnInt64(2)));
    if (!fits && !ownNaN)
        stored.coercion = std::string(kindName(kind)) + " key '" + row.columnText(0) + "' holds " +
                          describeColumn(row, 2) + "; it reads as " + readsAs(stored.value);
    return stored;
}

}  // namespace platform
