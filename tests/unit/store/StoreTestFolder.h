#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {

// Each test gets a fresh folder under the system temp folder, removed afterwards.
class StoreTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path storePath() const { return folder_ / "prefs.db"; }

    std::filesystem::path folder_;
};

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies the store and its write-ahead log as they are on disk right now: what a crash would
// leave behind. Returns the copy's path.
inline std::filesystem::path copyAsCrashLeavesIt(const std::filesystem::path& store,
                                                 const std::filesystem::path& copy) {
    namespace fs = std::filesystem;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy.string() + suffix);
    fs::copy_file(store, copy);
    fs::path log = store.string() + "-wal";
    if (fs::exists(log)) fs::copy_file(log, copy.string() + "-wal");
    return copy;
}

}  // namespace platform
