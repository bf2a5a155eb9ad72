// The low-ATP sound: once as the ATP first falls below 10, and again only after it has climbed
// back to 20.
#include "audio/LowAtpCue.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LowAtpCue, IsDueAsTheAtpFirstFallsBelowTenAndAgainOnlyAfterTwenty) {
    // Step after step of one play-through.
    const struct {
        double atp;
        bool lost;
        bool due;
    } steps[] =
        {
            {100.0, false, false}, {20.0, false, false},
            {19.99, false, false}, {10.0, false, false},
            {9.99, false, true}, // first below 10: heard
            {5.0, false, false},   {12.0, false, false},
            {9.0, false, false}, // ATP hovering about 10 sounds once
            {19.99, false, false}, {8.0, false, false},
            {20.0, false, false}, // back to 20: heard again next time
            {9.5, false, true},    {30.0, false, false},
            {8.0, false, true},    {40.0, false, false},
            {-2.0, true, false}, // lost at once: the lost sound says it
            {-3.0, true, false},
        };
    LowAtpCue cue;
    for (const auto& s : steps) {
        EXPECT_EQ(cue.due(s.atp, s.lost), s.due) << s.atp << (s.lost ? " lost" : "");
    }
}

} // namespace
