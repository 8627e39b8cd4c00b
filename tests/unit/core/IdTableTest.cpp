// The flat table of pointers by id: entries stay reachable through growth and removals.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "platform/core/IdTable.h"

namespace {

struct Item {
    int value = 0;
};

// Random inserts, removals and look-ups, checked against the standard map after each step. Ids
// drawn from a narrow range collide often, so removals move many entries back.
TEST(IdTable, AgreesWithAMapThroughInsertsAndRemovals) {
    struct Case {
        const char* name;
        std::int64_t firstId;
        std::int64_t stride;
        int idCount;
    };
    // An id is firstId + stride * n, so the second case runs from -150 to 149. In the third the
    // ids share their low ten bits, so a table that chose slots by those bits alone would send
    // them all to one place.
    const Case cases[] = {
        {"a run of ids", 1, 1, 300},
        {"negative ids and zero", -150, 1, 300},
        {"ids a power of two apart", 0, 1024, 300},
    };
    // Item n belongs to the n-th id of each case, so no idCount may exceed 300. The vector is
    // never resized, which keeps the stored pointers valid.
    std::vector<Item> items(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::IdTable<std::int64_t, Item> table;
        std::unordered_map<std::int64_t, Item*> expected;
        // The fixed seed repeats the same steps on each run, so the step number in a failure
        // message can be reached again.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> pick(0, c.idCount - 1);
        for (int step = 0; step < 20000; ++step) {
            const int n = pick(random);
            const std::int64_t id = c.firstId + c.stride * n;
            // About one step in three removes, so an id drawn often enough is present about two
            // thirds of the time, near 200 of 300. Removals of absent ids and repeated inserts
            // both occur.
            if (random() % 3 == 0) {
                table.erase(id);
                expected.erase(id);
            } else {
                // emplace reports false for an id already present, and insert must give the same
                // answer.
                const bool fresh = expected.emplace(id, &items[n]).second;
                ASSERT_EQ(table.insert(id, &items[n]), fresh) << "step " << step;
            }
            ASSERT_EQ(table.size(), expected.size()) << "step " << step;
            const std::int64_t probe = c.firstId + c.stride * pick(random);
            const auto it = expected.find(probe);
            ASSERT_EQ(table.find(probe), it == expected.end() ? nullptr : it->second)
                << "step " << step << ", id " << probe;
        }
        // A step probes a single id, so this last sweep finds entries that were lost without being
        // probed.
        for (int n = 0; n < c.idCount; ++n) {
            const std::int64_t id = c.firstId + c.stride * n;
            auto it = expected.find(id);
            EXPECT_EQ(table.find(id), it == expected.end() ? nullptr : it->second) << "id " << id;
        }
    }
}

TEST(IdTable, AnEmptyTableFindsNothingAndTakesARemovalOfNothing) {
    platform::IdTable<std::uint64_t, Item> table;
    EXPECT_EQ(table.find(3), nullptr);
    table.erase(3);
    Item item;
    EXPECT_TRUE(table.insert(3, &item));
    EXPECT_FALSE(table.insert(3, &item));
    table.erase(4);
    EXPECT_EQ(table.find(3), &item);
    EXPECT_EQ(table.size(), 1u);
}

}  // namespace
