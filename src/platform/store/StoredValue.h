#pragma once
#include <optional>
#include <string>

#include "platform/store/PreferenceValue.h"
#include "platform/store/Sqlite.h"

namespace platform {

// Stored in the kind column; never renumber, files on players' devices hold these.
enum class StoredKind : int { Int = 0, Float = 1, Text = 2 };

// One row of the preferences table as the store reads it.
struct StoredValue {
    // None when the row's value denotes nothing of its kind (text "abc" in an int row), or
    // its kind is unknown: the key then reads as absent.
    std::optional<PreferenceValue> value;
    // Set when the value column did not hold its kind's type and was converted (a real in an
    // int row, an int beyond 32 bits): what was found and what it reads as, for the log.
    std::optional<std::string> coercion;
    bool unknownKind = false;
};

// Reads the row (key, kind, value) the statement stands on.
StoredValue readStoredValue(const SqliteStatement& row);

}  // namespace platform
