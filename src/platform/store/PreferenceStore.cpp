/*
 * Keeps preferences in a map in memory and carries their changes to a file when there is one. The
 * setters meet in set, which notes each changed key in dirty_; commit and save both end in write,
 * which opens the file if that has not worked yet and hands it the dirty keys. A failure to open
 * or to write leaves dirty_ as it was, so the next commit or save tries the same changes again.
 * tryOpen merges what the file held under what the run has changed so far, so getters need not
 * know whether the file is open.
 */
#include "platform/store/PreferenceStore.h"

#include <charconv>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Log.h"
#include "platform/store/CorruptFileAside.h"
#include "platform/store/PreferenceFile.h"

namespace platform {

namespace {

// The rename frees the path, so the second open creates a fresh store there. If the rename or that
// open throws, tryOpen reports it as a failed save.
PreferenceFile::Opened openMovingAsideInvalid(const std::filesystem::path& path) {
    try {
        return PreferenceFile::open(path);
    } catch (const InvalidStoreFile& invalid) {
        std::filesystem::path aside = moveCorruptFileAside(path);
        logLine("Preferences: '" + path.string() + "' is not a valid store (" + invalid.what() +
                "); moved it to '" + aside.string() + "' and starting empty");
        return PreferenceFile::open(path);
    }
}

std::string shortestText(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

PreferenceStore::PreferenceStore(std::optional<std::filesystem::path> unopened)
    : unopened_(std::move(unopened)) {}

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::nullopt));
}

std::unique_ptr<PreferenceStore> PreferenceStore::openFile(const std::filesystem::path& path) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(path));
    store->tryOpen();
    return store;
}

bool PreferenceStore::tryOpen() {
    // Refers into unopened_, which the caller must have set; the reset below therefore comes after
    // everything that can throw, as the catch block still reads path.
    const std::filesystem::path& path = *unopened_;
    try {
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        PreferenceFile::Opened opened = openMovingAsideInvalid(path);
        // What the run changed before the file opened holds over what the file had.
        for (const auto& key : dirty_) {
            // A dirty key with no value was cleared during the run, so it must go from the file's
            // values too.
            auto changed = values_.find(key);
            if (changed == values_.end())
                opened.values.erase(key);
            else
                opened.values.insert_or_assign(key, changed->second);
        }
        // dirty_ stays as it is: the merged changes are in memory only until write passes them to
        // the file.
        values_ = std::move(opened.values);
        file_ = std::move(opened.file);
        unopened_.reset();
        return true;
    } catch (const std::exception& error) {
        saveFailed("cannot use '" + path.string() + "' (" + error.what() + ")");
        return false;
    }
}

void PreferenceStore::saveFailed(const std::string& why) {
    // Commits run every frame: one line when saving starts to fail, not one per frame.
    if (!saveFailure_)
        noticeLine("Saving failed: " + why + "; the game keeps the changes and retries");
    // Later reasons replace the first without a new line; a successful write resets it, so the
    // next failure is announced again.
    saveFailure_ = why;
}

PreferenceStore::~PreferenceStore() { save(); }

// Null for a missing key and for one of another type, such as a float asked for as an int. The
// pointer leads into values_ and holds only until that entry changes.
template <typename T>
const T* PreferenceStore::find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::getInt(const std::string& key, int absent) const {
    const int* value = find<int>(key);
    return value ? *value : absent;
}

float PreferenceStore::getFloat(const std::string& key, float absent) const {
    const float* value = find<float>(key);
    return value ? *value : absent;
}

std::string PreferenceStore::getText(const std::string& key, const std::string& absent) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : absent;
}

void PreferenceStore::set(const std::string& key, PreferenceValue value) {
    // The value is copied here, so it is still whole for the comparison and the move below.
    // Variants compare their type first: int 1 over float 1.0 is a change.
    auto [entry, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (entry->second == value) return;
        entry->second = std::move(value);
    }
    markChanged(key);
}

void PreferenceStore::markChanged(const std::string& key) {
    dirty_.insert(key);
    if (!deferredKeys_.contains(key)) lastingChange_ = true;
}

// Affects later changes only, since markChanged decides at the time of the change whether it is
// lasting.
void PreferenceStore::deferKeys(std::span<const std::string_view> keys) {
    for (std::string_view key : keys) deferredKeys_.emplace(key);
}

void PreferenceStore::setInt(const std::string& key, int value) { set(key, value); }

void PreferenceStore::setFloat(const std::string& key, float value) { set(key, value); }

void PreferenceStore::setText(const std::string& key, const std::string& value) { set(key, value); }

bool PreferenceStore::has(const std::string& key) const { return values_.contains(key); }

std::optional<std::string> PreferenceStore::describe(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const int* value = std::get_if<int>(&found->second)) return std::to_string(*value);
    if (const float* value = std::get_if<float>(&found->second)) return shortestText(*value);
    return std::get<std::string>(found->second);
}

std::optional<PreferenceValue> PreferenceStore::value(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void PreferenceStore::clear() {
    // Marks first, while the keys can still be listed; a dirty key without a value is what tells
    // the file to delete it.
    for (const auto& entry : values_) markChanged(entry.first);
    values_.clear();
}

void PreferenceStore::commit() {
    if (lastingChange_) write();
}

void PreferenceStore::save() {
    if (!dirty_.empty()) write();
}

void PreferenceStore::write() {
    if (unopened_ && !tryOpen()) return;
    // Without a file at this point the store is memory only, and the pending keys are simply
    // dropped.
    if (file_) {
        try {
            file_->write(dirty_, values_);
        } catch (const std::exception& error) {
            saveFailed(error.what());
            return;
        }
        if (saveFailure_) noticeLine("Saving works again: every change is saved");
        saveFailure_.reset();
    }
    dirty_.clear();
    lastingChange_ = false;
}

std::size_t PreferenceStore::pendingCount() const { return dirty_.size(); }

}  // namespace platform
