#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "platform/store/PreferenceValue.h"
#include "platform/store/Sqlite.h"

namespace platform {

// The file holds something other than a preference store (foreign or damaged bytes).
class InvalidStoreFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The SQLite side of the preference store: one table of key, kind, value.
class PreferenceFile {
public:
    struct Opened;

    // Opens or creates the store at path and reads every value. Throws InvalidStoreFile when
    // the file is not a store, SqliteError when it cannot be opened or set up.
    static Opened open(const std::filesystem::path& path);

    // Writes the given keys in one transaction: their value from values, or a delete when
    // values lacks them. Throws SqliteError, leaving the file as it was.
    void write(const std::unordered_set<std::string>& keys, const PreferenceMap& values);

private:
    explicit PreferenceFile(std::unique_ptr<SqliteDatabase> db);

    std::unique_ptr<SqliteDatabase> db_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
};

struct PreferenceFile::Opened {
    std::unique_ptr<PreferenceFile> file;
    PreferenceMap values;
};

}  // namespace platform
