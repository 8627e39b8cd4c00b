/*
 * Checks which values can be read as an int without losing anything.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Value.h"

namespace {

TEST(PlatformValue, OnlyWholeNumbersThatFitAreReadAsInts) {
    struct Case {
        platform::Value value;
        bool readable;
        int read;
    };
    const Case cases[] = {
        {7, true, 7},
        {-3.0f, true, -3},
        {2.5f, false, 0},
        {1e20f, false, 0},
        {std::numeric_limits<float>::infinity(), false, 0},
        {std::string("4"), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::formatValue(c.value));
        // Starts at 0, the value expected in the rows that fail, so a refused read may not leave a
        // partial result here.
        int out = 0;
        EXPECT_EQ(c.value.toInt(out), c.readable);
        EXPECT_EQ(out, c.read);
    }
}

}  // namespace
