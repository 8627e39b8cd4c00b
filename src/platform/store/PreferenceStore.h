#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/core/FrameService.h"
#include "platform/store/PreferenceValue.h"

namespace platform {

class PreferenceFile;

// The game's persistent preferences: text keys to ints, floats or text. Reads and writes use
// memory only; commit() saves the changes made since the previous commit. A run service: all
// writes of a frame are committed together at its end.
//
// Keys written every physics step (deferKeys) are read and written like the others, but a
// change of theirs alone writes nothing: it reaches the disk with the next commit a lasting
// key causes, or at save() (scene change, pause, focus loss, quit). A set that leaves a key's
// value as it was changes nothing.
class PreferenceStore : public FrameService {
public:
    static constexpr const char* serviceName = "preference store";
    static std::unique_ptr<PreferenceStore> inMemory();
    // Opens or creates the SQLite file. A file that is not a readable store is renamed aside
    // (PATH + ".corrupt-" + a timestamp, never overwriting an existing file) with ONE clear log
    // line through platform::logLine naming both paths, and play goes on with an empty store at
    // PATH. Rows of an unknown kind and tables or indexes the store does not use are kept as
    // they are, with one log line. Creates missing parent folders. A file that cannot be
    // opened (another connection's lock, a read-only folder) is retried like a failing save,
    // with a notice line and saveFailure() set meanwhile: the game plays on in memory, and
    // the first open that works reads the file with the run's changes over it and saves them.
    // The game never stops for its store.
    static std::unique_ptr<PreferenceStore> openFile(const std::filesystem::path& path);
    ~PreferenceStore();  // saves pending writes (quit)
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
    const PreferenceMap& values() const { return values_; }  // every key, in no order
    void clear();  // removes every key (a pending change like any other)
    // Keys whose changes wait for a lasting change or a save to reach the disk.
    void deferKeys(std::span<const std::string_view> keys);
    // When a lasting key changed: writes all changes since the last write, deferred ones too,
    // in ONE transaction (called at each frame's end). On failure (another connection holds
    // the lock past a few milliseconds, a read-only file) keeps the changes for the next
    // commit and writes a notice line when saving starts to fail.
    void commit();
    // Writes every pending change, deferred ones too (scene change, pause, focus loss, quit).
    void save();
    // Changes not on disk yet, deferred ones included.
    std::size_t pendingCount() const;
    // Why changes are not on disk, while that is so: the last commit failed, or the file could
    // not be opened. None for a store kept in memory on purpose. The window shows it; the demo
    // and the scenario runner exit with a code of their own.
    const std::optional<std::string>& saveFailure() const { return saveFailure_; }
    void endFrame() override { commit(); }
    void sceneUnloading() override { save(); }

private:
    explicit PreferenceStore(std::optional<std::filesystem::path> unopened);
    bool tryOpen();
    void saveFailed(const std::string& why);
    void set(const std::string& key, PreferenceValue value);
    void markChanged(const std::string& key);
    void write();
    template <typename T>
    const T* find(const std::string& key) const;

    std::optional<std::filesystem::path> unopened_;  // the file, until it opens
    std::unique_ptr<PreferenceFile> file_;           // null while kept in memory
    PreferenceMap values_;
    std::unordered_set<std::string> dirty_;  // every key changed since the last write
    std::unordered_set<std::string> deferredKeys_;
    bool lastingChange_ = false;  // a key of dirty_ is not deferred
    std::optional<std::string> saveFailure_;
};

}  // namespace platform
