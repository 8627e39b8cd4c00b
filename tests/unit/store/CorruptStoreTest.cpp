/*
 * Checks what opening a preference store does with a file already in its place. A file that is not
 * a usable store is moved aside with its bytes intact, logged in one line and replaced by an empty
 * store. A readable store with unfamiliar rows or objects is opened in place, and an empty file
 * counts as new. The tests write the file first, open it through PreferenceStore::openFile, then
 * look at the log, the folder and the values read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "StoreTestFolder.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The seed fixes the sequence, so a failing run can be repeated with the same bytes. Each draw
// gives one byte, its low 8 bits.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The connection lives only for this call, so it is gone before a store opens the same file.
void writeDatabase(const fs::path& path, const char* sql) {
    SqliteDatabase db(path);
    db.execute(sql);
}

std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

// A plain function pointer is enough because the lambdas in the list below capture nothing.
struct InvalidFile {
    const char* name;
    void (*write)(const fs::path&);
};

class CorruptStoreTest : public StoreTestFolder,
                         public ::testing::WithParamInterface<InvalidFile> {};

TEST_P(CorruptStoreTest, MovesTheFileAsideAndStartsEmpty) {
    GetParam().write(storePath());
    // Read before the open, which moves the file away from this path.
    const std::string original = readBytes(storePath());

    std::unique_ptr<PreferenceStore> store;
    {
        LogCapture log;
        store = PreferenceStore::openFile(storePath());
        ASSERT_EQ(log.lines().size(), 1u);
        const auto aside = asideFiles(folder_);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(log.contains(storePath().string()));
        EXPECT_TRUE(log.contains(aside[0].string()));
        EXPECT_TRUE(readBytes(aside[0]) == original) << "the old bytes must be kept";
    }
    // Two of the input files hold a 'volume' of 3, so this also shows that nothing is carried over
    // from the rejected file.
    EXPECT_FALSE(store->has("volume"));
    store->setInt("volume", 9);
    // Destroying the store saves the pending value and frees the file for the second open, which
    // must find a valid store and log nothing.
    store.reset();

    LogCapture log;
    EXPECT_EQ(PreferenceStore::openFile(storePath())->getInt("volume", 0), 9);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    InvalidFiles, CorruptStoreTest,
    ::testing::Values(
        InvalidFile{"RandomBytes", [](const fs::path& p) { writeBytes(p, randomBytes(4096, 1)); }},
        InvalidFile{"ForeignSchema",
                    [](const fs::path& p) {
                        // A sound SQLite file that has no preferences table.
                        writeDatabase(p,
                                      "CREATE TABLE scores(name TEXT, points INTEGER);"
                                      "INSERT INTO scores VALUES('volume', 3)");
                    }},
        InvalidFile{"WrongColumns",
                    [](const fs::path& p) {
                        // The table has the right name but lacks the kind column.
                        writeDatabase(p,
                                      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                                      "INSERT INTO preferences VALUES('volume', 3)");
                    }}),
    [](const auto& test) { return std::string(test.param.name); });

using StoreFileRecoveryTest = StoreTestFolder;

// Reads the first column and ends each row with ";", so two rows come out as "Future;UserCash;"
// and an empty result as "".
std::string rowsOf(const fs::path& path, const char* query) {
    SqliteDatabase db(path);
    SqliteStatement rows(db, query);
    std::string found;
    while (rows.step()) found += rows.columnText(0) + ";";
    return found;
}

// Someone's index, table or a row of a kind from a later version is no corruption: the store
// opens in place, reads what it knows and keeps the rest.
TEST_F(StoreFileRecoveryTest, OddRowsAndExtraObjectsAreKeptWithOneLine) {
    writeDatabase(storePath(),
                  "CREATE TABLE preferences(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                  "INSERT INTO preferences VALUES('UserCash', 0, 900), ('Future', 9, x'00');"
                  "CREATE INDEX byKind ON preferences(kind);"
                  "CREATE TABLE notes(text TEXT)");
    {
        LogCapture log;
        auto store = PreferenceStore::openFile(storePath());
        EXPECT_TRUE(asideFiles(folder_).empty());
        EXPECT_EQ(store->getInt("UserCash", 0), 900);
        EXPECT_FALSE(store->has("Future"));
        ASSERT_EQ(log.lines().size(), 1u);
        for (const char* named : {"index 'byKind'", "table 'notes'", "1 rows of unknown kind"})
            EXPECT_TRUE(log.contains(named)) << log.lines()[0];
        // The clear must drop the known keys while leaving the row of kind 9, which this store
        // cannot read. Without the set after it, UserCash would be gone from the final listing.
        store->setInt("UserCash", 950);
        store->clear();
        store->setInt("UserCash", 1000);
    }
    EXPECT_EQ(rowsOf(storePath(), "SELECT key FROM preferences ORDER BY key"), "Future;UserCash;");
    // The GLOB filter leaves out SQLite's internal objects, such as the automatic index behind the
    // text primary key.
    EXPECT_EQ(rowsOf(storePath(),
                     "SELECT name FROM sqlite_master WHERE name NOT GLOB 'sqlite_*' "
                     "ORDER BY name"),
              "byKind;notes;preferences;");
}

TEST_F(StoreFileRecoveryTest, EmptyFileIsAFreshStore) {
    writeBytes(storePath(), "");
    LogCapture log;
    auto store = PreferenceStore::openFile(storePath());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(asideFiles(folder_).empty());
    store->setInt("volume", 4);
    store->commit();
    EXPECT_EQ(PreferenceStore::openFile(storePath())->getInt("volume", 0), 4);
}

// The three files are set aside in quick succession, so their new names must differ or a later one
// would replace an earlier one.
TEST_F(StoreFileRecoveryTest, RepeatedCorruptionKeepsEveryEarlierFile) {
    std::vector<std::string> originals;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        originals.push_back(randomBytes(1024, seed));
        writeBytes(storePath(), originals.back());
        LogCapture log;
        // The returned store is dropped at once, so the next round can overwrite the file.
        PreferenceStore::openFile(storePath());
    }
    std::vector<std::string> kept;
    for (const auto& aside : asideFiles(folder_)) kept.push_back(readBytes(aside));
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    std::sort(originals.begin(), originals.end());
    EXPECT_TRUE(kept == originals) << "every corrupt file must be kept";
}

}  // namespace
}  // namespace platform
