/*
 * Checks the store's typed values in memory, with no file involved. A value is written under a key
 * with one type and comes back only when read as that type; otherwise the caller's default is
 * returned. The tests also cover the text form given by describe and how pending changes are
 * counted up to a commit and after a clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace platform {
namespace {

TEST(PreferenceStore, AbsentKeysReadAsTheGivenDefault) {
    auto store = PreferenceStore::inMemory();
    EXPECT_EQ(store->getInt("missing", 7), 7);
    EXPECT_EQ(store->getFloat("missing"), 0.0f);
    EXPECT_EQ(store->getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store->getText("missing", "none"), "none");
    EXPECT_FALSE(store->has("missing"));
    // An absent key gives no text at all, which keeps it apart from a stored empty text, described
    // as "".
    EXPECT_EQ(store->describe("missing"), std::nullopt);
}

TEST(PreferenceStore, ReadsUnderAnotherTypeGiveTheAbsentValue) {
    auto store = PreferenceStore::inMemory();
    store->setInt("int", 3);
    store->setFloat("float", 1.5f);
    // A text that looks like a number is still not one: reading it as an int or float gives the
    // default. Nor is the int 3 widened to a float.
    store->setText("text", "12");

    EXPECT_EQ(store->getInt("int", -1), 3);
    EXPECT_EQ(store->getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->getText("int", "absent"), "absent");

    EXPECT_EQ(store->getFloat("float", -1.0f), 1.5f);
    EXPECT_EQ(store->getInt("float", -1), -1);
    EXPECT_EQ(store->getText("float", "absent"), "absent");

    EXPECT_EQ(store->getText("text", "absent"), "12");
    EXPECT_EQ(store->getInt("text", -1), -1);
    EXPECT_EQ(store->getFloat("text", -1.0f), -1.0f);

    // Writing under a new type replaces the old value.
    store->setText("int", "now text");
    EXPECT_EQ(store->getInt("int", -1), -1);
    EXPECT_EQ(store->getText("int", "absent"), "now text");
}

TEST(PreferenceStore, DescribeShowsTheStoredValue) {
    struct Case {
        std::function<void(PreferenceStore&)> write;
        std::string expected;
    };
    // Floats are expected in the fewest digits that still identify them: 0.1f as "0.1" and the
    // smallest denormal as "1e-45". The sign of -0 is kept.
    const std::vector<Case> cases{
        {[](PreferenceStore& s) { s.setInt("k", -42); }, "-42"},
        {[](PreferenceStore& s) { s.setInt("k", std::numeric_limits<int>::min()); }, "-2147483648"},
        {[](PreferenceStore& s) { s.setFloat("k", 0.1f); }, "0.1"},
        {[](PreferenceStore& s) { s.setFloat("k", 100.0f); }, "100"},
        {[](PreferenceStore& s) { s.setFloat("k", -0.0f); }, "-0"},
        {[](PreferenceStore& s) { s.setFloat("k", 1e20f); }, "1e+20"},
        {[](PreferenceStore& s) { s.setFloat("k", std::numeric_limits<float>::denorm_min()); },
         "1e-45"},
        {[](PreferenceStore& s) { s.setText("k", "Officer 7"); }, "Officer 7"},
        {[](PreferenceStore& s) { s.setText("k", ""); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new store for each case, since they all write the same key.
        auto store = PreferenceStore::inMemory();
        c.write(*store);
        EXPECT_EQ(store->describe("k"), c.expected);
    }
}

TEST(PreferenceStore, PendingCountCountsKeysChangedSinceCommit) {
    auto store = PreferenceStore::inMemory();
    store->setInt("volume", 3);
    // Two writes to one key count once, so with "name" the count is 2, not 3.
    store->setInt("volume", 4);
    store->setText("name", "Rex");
    EXPECT_EQ(store->pendingCount(), 2u);

    store->commit();
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_EQ(store->getInt("volume", 0), 4);

    // Both keys were already committed, so their removal is two changes still to be saved.
    store->clear();
    EXPECT_EQ(store->pendingCount(), 2u);
    EXPECT_FALSE(store->has("volume"));
    EXPECT_FALSE(store->has("name"));
    EXPECT_EQ(store->getText("name", "absent"), "absent");
}

}  // namespace
}  // namespace platform
