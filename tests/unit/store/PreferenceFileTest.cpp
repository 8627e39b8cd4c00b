#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "StoreTestFolder.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"

namespace platform {
namespace {

using PreferenceFileTest = StoreTestFolder;

std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST_F(PreferenceFileTest, ValuesSurviveReopenInNewFolders) {
    const auto path = folder_ / "saves" / "player" / "prefs.db";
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
        store->setFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
        store->setText("text.empty", "");
        store->commit();
        // Left for the store's own commit on quit.
        store->setText("text.unicode", unicodeText);
        store->setText("text.nul", textWithNul);
        store->setInt("retyped", 5);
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
    EXPECT_TRUE(store->has("text.empty"));
    EXPECT_EQ(store->getText("text.empty", "absent"), "");
    EXPECT_EQ(store->getText("text.unicode", ""), unicodeText);
    EXPECT_EQ(store->getText("text.nul", ""), textWithNul);
    EXPECT_EQ(store->getInt("retyped", -1), -1);
    EXPECT_EQ(store->getText("retyped", ""), "five");
    EXPECT_EQ(store->pendingCount(), 0u);
}

TEST_F(PreferenceFileTest, CrashKeepsCommittedFramesAndLosesOnlyPendingWrites) {
    auto store = PreferenceStore::openFile(storePath());
    store->setInt("lap", 1);
    store->setFloat("best", 61.5f);
    store->setText("car", "interceptor");
    store->commit();
    store->setInt("lap", 2);
    store->setInt("sirens", 1);

    {
        auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "a"));
        EXPECT_EQ(crashed->getInt("lap", 0), 1);
        EXPECT_EQ(crashed->getFloat("best"), 61.5f);
        EXPECT_EQ(crashed->getText("car", ""), "interceptor");
        EXPECT_FALSE(crashed->has("sirens"));
    }

    store->commit();
    auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "b"));
    EXPECT_EQ(crashed->getInt("lap", 0), 2);
    EXPECT_EQ(crashed->getInt("sirens", 0), 1);
}

TEST_F(PreferenceFileTest, FailedCommitWritesNothingAndRetriesLater) {
    auto store = PreferenceStore::openFile(storePath());
    store->setInt("kept", 1);
    store->commit();

    auto otherWriter = std::make_unique<SqliteDatabase>(storePath());
    otherWriter->execute("BEGIN IMMEDIATE");
    store->setInt("kept", 2);
    store->setText("added", "yes");
    LogCapture log;
    store->commit();
    store->commit();
    EXPECT_EQ(log.lines().size(), 1u) << "one line for a run of failing commits";
    EXPECT_EQ(store->pendingCount(), 2u);
    {
        auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "a"));
        EXPECT_EQ(crashed->getInt("kept", 0), 1);
        EXPECT_FALSE(crashed->has("added"));
    }

    otherWriter.reset();
    store->commit();
    EXPECT_EQ(store->pendingCount(), 0u);
    auto crashed = PreferenceStore::openFile(copyAsCrashLeavesIt(storePath(), folder_ / "b"));
    EXPECT_EQ(crashed->getInt("kept", 0), 2);
    EXPECT_EQ(crashed->getText("added", ""), "yes");
}

TEST_F(PreferenceFileTest, ClearIsSavedLikeAnyOtherChange) {
    {
        auto store = PreferenceStore::openFile(storePath());
        store->setInt("a", 1);
        store->setText("b", "two");
        store->commit();
        store->clear();
        store->setFloat("c", 3.0f);
    }
    auto store = PreferenceStore::openFile(storePath());
    EXPECT_FALSE(store->has("a"));
    EXPECT_FALSE(store->has("b"));
    EXPECT_EQ(store->getFloat("c"), 3.0f);
}

TEST_F(PreferenceFileTest, UncreatableFileFallsBackToMemoryWithOneLogLine) {
    writeBytes(folder_ / "not-a-folder", "x");
    const auto path = folder_ / "not-a-folder" / "prefs.db";
    LogCapture log;
    auto store = PreferenceStore::openFile(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(path.string()));

    store->setInt("volume", 8);
    store->commit();
    EXPECT_EQ(store->getInt("volume", 0), 8);
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace platform
