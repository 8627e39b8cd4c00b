/*
 * Exercises the SQLite-backed preference store on real files in a temporary folder that is new for
 * each test. Several tests keep one store open, copy its database and write-ahead log as a crash
 * would leave them, and open the copy with a second store to see what had really reached the disk.
 * Where saving has to fail, another connection holds an exclusive transaction on the same file,
 * and it must end before a commit can succeed. Captured log lines and stderr show that repeated
 * failures are reported once.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "StoreTestFolder.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"

namespace platform {
namespace {

using PreferenceFileTest = StoreTestFolder;

// Compares floats by their bits, because == calls -0.0f and 0.0f equal and so would not notice a
// lost sign.
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// The folders "saves" and "player" do not exist beforehand, so opening the file has to create
// them. The inner scope ends the first store, which writes what was set after the commit; the
// second store then reads everything from disk.
TEST_F(PreferenceFileTest, ValuesSurviveReopenInNewFolders) {
    const auto path = folder_ / "saves" / "player" / "prefs.db";
    // The length is given because a string built from the literal alone would stop at the NUL and
    // hold just "a".
    const std::string textWithNul("a\0b", 3);
    const std::string unicodeText = "Stra\u00dfe \U0001F693";
    {
        auto store = PreferenceStore::openFile(path);
        store->setInt("int.min", std::numeric_limits<int>::min());
        store->setInt("int.max", std::numeric_limits<int>::max());
        store->setFloat("float.tenth", 0.1f);
        store->setFloat("float.negzero", -0.0f);
        store->setFloat("float.tiny", std::numeric_limits<float>::denorm_min());
        store->setFloat("float.inf", -std::numeric_limits<float>::infinity());
        // SQLite has no NaN and keeps NULL in its place, so the store has to turn that NULL back
        // into NaN when it reads the row.
        store->setFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
        store->setText("text.empty", "");
        store->commit();
        // Left for the store's own commit on quit.
        store->setText("text.unicode", unicodeText);
        store->setText("text.nul", textWithNul);
        store->setInt("retyped", 5);
        // The same key changes kind while still pending. The text has to replace the number, so
        // getInt further down gets its fallback of -1 and getText gets "five".
        store->setText("retyped", "five");
    }
    auto store = PreferenceStore::openFile(path);
    EXPECT_EQ(store->getInt("int.min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getInt("int.max", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(bitsOf(store->getFloat("float.tenth")), bitsOf(0.1f));
    EXPECT_EQ(bitsOf(store->getFloat("float.negzero", 1.0f)), bitsOf(-0.0f));
    EXPECT_EQ(bitsOf(store->getFloat("float.tiny")),
              bitsOf(std::numeric_limits<float>::denorm_min()));
    EXPECT_EQ(store->getFloat("float.inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->getFloat("float.nan")));
    // An empty text is a stored value: has() and the fallback "absent" tell it apart from a
    // missing key.
    EXPECT_TRUE(store->has("text.empty"));
    EXPECT_EQ(store->getText("text.empty", "absent"), "");
    EXPECT_EQ(store->getText("text.unicode", ""), unicodeText);
    EXPECT_EQ(store->getText("text.nul", ""), textWithNul);
    EXPECT_EQ(store->getInt("retyped", -1), -1);
    EXPECT_EQ(store->getText("retyped", ""), "five");
    // Loading values from the file does not count as changing them.
    EXPECT_EQ(store->pendingCount(), 0u);
}

TEST_F(PreferenceFileTest, CrashKeepsCommittedFramesAndLosesOnlyPendingWrites) {
    auto store = PreferenceStore::openFile(storePath());
    store->setInt("lap", 1);
    store->setFloat("best", 61.5f);
    store->setText("car", "interceptor");
    store->commit();
    // Neither of these is committed before the first copy is made, so that copy still has lap 1
    // and no "sirens".
    store->setInt("lap", 2);
    store->setInt("sirens", 1);

    {
        auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "a"));
        EXPECT_EQ(crashed->getInt("lap", 0), 1);
        EXPECT_EQ(crashed->getFloat("best"), 61.5f);
        EXPECT_EQ(crashed->getText("car", ""), "interceptor");
        EXPECT_FALSE(crashed->has("sirens"));
    }

    // The same two writes, now committed, have to show up in a second copy while the first store
    // is still open.
    store->commit();
    auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "b"));
    EXPECT_EQ(crashed->getInt("lap", 0), 2);
    EXPECT_EQ(crashed->getInt("sirens", 0), 1);
}

TEST_F(PreferenceFileTest, FailedCommitWritesNothingAndRetriesLater) {
    auto store = PreferenceStore::openFile(storePath());
    store->setInt("kept", 1);
    store->commit();

    // A second connection takes the write lock, so each commit of the store fails for as long as
    // this one lives.
    auto otherWriter = std::make_unique<SqliteDatabase>(storePath());
    otherWriter->execute("BEGIN EXCLUSIVE");
    store->setInt("kept", 2);
    store->setText("added", "yes");
    LogCapture log;
    ::testing::internal::CaptureStderr();
    store->commit();
    store->commit();
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.lines().size(), 1u) << "one line for a run of failing commits";
    EXPECT_NE(console.find("Saving failed"), std::string::npos) << "the player sees it";
    EXPECT_TRUE(store->saveFailure().has_value());
    // Both keys stay pending after two failed commits, and trying again does not count them twice.
    EXPECT_EQ(store->pendingCount(), 2u);
    {
        auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "a"));
        EXPECT_EQ(crashed->getInt("kept", 0), 1);
        EXPECT_FALSE(crashed->has("added"));
    }

    // Closing the connection ends its transaction and frees the lock, so the same pending writes
    // go through on the next commit.
    otherWriter.reset();
    store->commit();
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_FALSE(store->saveFailure().has_value());
    auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "b"));
    EXPECT_EQ(crashed->getInt("kept", 0), 2);
    EXPECT_EQ(crashed->getText("added", ""), "yes");
}

// A key written every step reaches the file with the next lasting change or a save; a crash
// in between loses only its latest value.
TEST_F(PreferenceFileTest, DeferredKeysWaitForALastingChangeOrASave) {
    constexpr std::string_view deferred[] = {"speed"};
    auto store = PreferenceStore::openFile(storePath());
    store->deferKeys(deferred);
    store->setInt("cash", 10);
    store->setFloat("speed", 1.0f);
    // "cash" is not deferred, so this commit writes and takes speed 1 along with it.
    store->commit();
    // Speeds 2, 3, 4 and 5 are each committed with no lasting change beside them, so the file
    // keeps 1.
    for (float speed = 2.0f; speed <= 5.0f; speed += 1.0f) {
        store->setFloat("speed", speed);
        store->commit();
    }
    // The same value again is no change at all.
    store->setInt("cash", 10);
    store->commit();
    // The one pending key is "speed", counted once despite four writes; "cash" set to the 10 it
    // already had adds nothing.
    EXPECT_EQ(store->pendingCount(), 1u);
    // Makes a new copy on each call. The copy helper first removes an older copy of that name with
    // its side files, so "b" can be used twice.
    auto onDisk = [&](const char* copy) {
        return PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / copy));
    };
    EXPECT_EQ(onDisk("a")->getFloat("speed"), 1.0f);

    store->setInt("cash", 20);
    store->commit();
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_EQ(onDisk("b")->getFloat("speed"), 5.0f);
    EXPECT_EQ(onDisk("b")->getInt("cash", 0), 20);

    store->setFloat("speed", 6.0f);
    // An explicit save writes deferred keys even when nothing else has changed.
    store->save();
    EXPECT_EQ(onDisk("c")->getFloat("speed"), 6.0f);
    store->setFloat("speed", 7.0f);
    store.reset();  // quit
    EXPECT_EQ(PreferenceStore::openFile(storePath())->getFloat("speed"), 7.0f);
}

TEST_F(PreferenceFileTest, ClearIsSavedLikeAnyOtherChange) {
    {
        auto store = PreferenceStore::openFile(storePath());
        store->setInt("a", 1);
        store->setText("b", "two");
        store->commit();
        // The clear is still pending when "c" is set, and both are written when the store is
        // destroyed. The order matters: applied the other way round, the clear would remove "c" as
        // well.
        store->clear();
        store->setFloat("c", 3.0f);
    }
    auto store = PreferenceStore::openFile(storePath());
    EXPECT_FALSE(store->has("a"));
    EXPECT_FALSE(store->has("b"));
    EXPECT_EQ(store->getFloat("c"), 3.0f);
}

TEST_F(PreferenceFileTest, UncreatableFileFallsBackToMemoryWithOneLogLine) {
    // A plain file stands where a folder is needed, so the path below it can never be created.
    writeBytes(folder_ / "not-a-folder", "x");
    const auto path = folder_ / "not-a-folder" / "prefs.db";
    LogCapture log;
    auto store = PreferenceStore::openFile(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(path.string()));

    store->setInt("volume", 8);
    // Each commit tries again and fails, yet the value stays readable from memory and the log
    // keeps its single line from opening.
    store->commit();
    store->commit();
    EXPECT_EQ(store->getInt("volume", 0), 8);
    EXPECT_EQ(store->pendingCount(), 1u) << "kept for the next try";
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(store->saveFailure().has_value()) << "nothing of the run reaches a file";
}

// Two copies of the game on a first run: the other one creates the file and holds its lock
// while this one opens. Opening is retried with each save, and the first that works keeps
// what the file held and writes what this run changed meanwhile.
TEST_F(PreferenceFileTest, AFileLockedAtOpeningIsOpenedByALaterSave) {
    auto other = std::make_unique<SqliteDatabase>(storePath());
    other->execute("BEGIN EXCLUSIVE");
    other->execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    // The "both" row clashes with a key this run sets: the file has 1, the run sets 2, and the
    // run's value has to win once the file opens.
    other->execute("INSERT INTO preferences VALUES('theirs', 0, 7), ('both', 0, 1)");
    LogCapture log;
    ::testing::internal::CaptureStderr();
    auto store = PreferenceStore::openFile(storePath());
    store->setInt("mine", 5);
    store->setInt("both", 2);
    store->commit();
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("Saving failed"), std::string::npos) << console;
    EXPECT_TRUE(store->saveFailure().has_value());
    // The failed opening and the failed commit after it share one log line.
    EXPECT_EQ(log.lines().size(), 1u);

    other->execute("COMMIT");
    other.reset();
    // With the lock gone, this commit opens the file, takes in its rows and writes the pending
    // changes.
    store->commit();
    EXPECT_FALSE(store->saveFailure().has_value());
    EXPECT_TRUE(log.contains("Saving works again"));
    EXPECT_EQ(store->getInt("theirs", 0), 7) << "the file's values are read once it opens";
    auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "a"));
    EXPECT_EQ(crashed->getInt("theirs", 0), 7);
    EXPECT_EQ(crashed->getInt("mine", 0), 5);
    EXPECT_EQ(crashed->getInt("both", 0), 2);
}

// A value column that does not hold its row's kind (a hand-edited file, an older tool) is
// read as what it denotes, or absent, with one line per key; never as a silent 0.
TEST_F(PreferenceFileTest, MistypedValuesAreCoercedWithOneLineEach) {
    {
        // Rows are written by plain SQL to get past the store's own typing. The value column has
        // no declared type, so SQLite keeps each value as inserted: 'abc' stays text and 2.7 stays
        // real.
        SqliteDatabase db(storePath());
        db.execute(
            "CREATE TABLE preferences(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
            "INSERT INTO preferences VALUES"
            "('plain', 0, 5), ('nan', 1, NULL), ('name', 2, 'Rex'),"
            "('word', 0, 'abc'), ('digits', 0, '12'), ('real', 0, 2.7),"
            "('huge', 0, 3000000000), ('tiny', 0, -3000000000),"
            "('whole', 1, 3), ('number', 2, 42)");
    }
    LogCapture log;
    auto store = PreferenceStore::openFile(storePath());
    EXPECT_EQ(store->getInt("plain", -1), 5);
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
    EXPECT_EQ(store->getText("name", ""), "Rex");
    EXPECT_FALSE(store->has("word"));
    EXPECT_EQ(store->getInt("word", -1), -1);
    EXPECT_EQ(store->getInt("digits", -1), 12);
    // The fraction is dropped, so 2.7 gives 2; below, 3000000000 is above the int maximum of
    // 2147483647 and is clamped to it, as its negative is to the minimum.
    EXPECT_EQ(store->getInt("real", -1), 2);
    EXPECT_EQ(store->getInt("huge", -1), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getInt("tiny", -1), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getFloat("whole", -1.0f), 3.0f);
    EXPECT_EQ(store->getText("number", ""), "42");

    // "plain", "nan" and "name" already match their kind and must not be logged, which leaves
    // seven lines, one per key, although "word" is queried twice.
    const std::vector<std::string> coerced{"word", "digits", "real",  "huge",
                                           "tiny", "whole",  "number"};
    EXPECT_EQ(log.lines().size(), coerced.size());
    for (const auto& key : coerced) EXPECT_TRUE(log.contains("'" + key + "'")) << key;
}

}  // namespace
}  // namespace platform
