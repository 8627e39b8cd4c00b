#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/store/PreferenceValue.h"

namespace platform {

class PreferenceFile;

// The game's persistent preferences: text keys to ints, floats or text. Reads and writes use
// memory only; commit() saves the changes made since the previous commit.
class PreferenceStore {
public:
    static std::unique_ptr<PreferenceStore> inMemory();
    // Opens or creates the SQLite file. A file that is not a valid store is renamed aside
    // (PATH + ".corrupt-" + a timestamp, never overwriting an existing file) with ONE clear log
    // line through platform::logLine naming both paths, and play goes on with an empty store at
    // PATH. Creates missing parent folders. Returns an in-memory store plus one log line if the
    // file cannot be created at all (read-only folder): the game never stops for its store.
    static std::unique_ptr<PreferenceStore> openFile(const std::filesystem::path& path);
    ~PreferenceStore();  // commits pending writes (quit)
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key stored under another type reads as absent.
    int getInt(const std::string& key, int absent) const;
    float getFloat(const std::string& key, float absent = 0.0f) const;
    std::string getText(const std::string& key, const std::string& absent) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setText(const std::string& key, const std::string& value);
    bool has(const std::string& key) const;
    // Stored value as text for debugging tools (nullopt when never written): ints and text as
    // is, floats shortest round-trip.
    std::optional<std::string> describe(const std::string& key) const;
    // The stored value with its type (scripts compare ints, floats and text apart); none when
    // never written.
    std::optional<PreferenceValue> value(const std::string& key) const;
    void clear();  // removes every key (a pending change like any other)
    // Writes all changes since the last commit in ONE transaction (called at each frame's end
    // and on quit). On failure logs once and keeps the changes for the next commit.
    void commit();
    std::size_t pendingCount() const;

private:
    PreferenceStore(std::unique_ptr<PreferenceFile> file, PreferenceMap values);
    void set(const std::string& key, PreferenceValue value);
    template <typename T>
    const T* find(const std::string& key) const;

    std::unique_ptr<PreferenceFile> file_;  // null when kept in memory only
    PreferenceMap values_;
    std::unordered_set<std::string> dirty_;
    bool commitFailing_ = false;
};

}  // namespace platform
