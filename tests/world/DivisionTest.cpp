#include "world/Division.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Calls advance until finished; returns how many calls that took, or -1 past the limit.
int callsToFinish(Division division, double frameTime, int limit = 10000) {
    for (int call = 1; call <= limit; ++call) {
        division.advance(frameTime);
        if (division.finished) {
            return call;
        }
    }
    return -1;
}

TEST(Division, StartsOnItsFirstFrameUnfinishedLeavingTwoCells) {
    const Division division;
    EXPECT_EQ(division.current, 0);
    EXPECT_EQ(division.elapsed, 0.0);
    EXPECT_FALSE(division.finished);
    EXPECT_FALSE(division.cellExpired);
    EXPECT_EQ(division.daughters, 2);
    EXPECT_EQ(division.position, sf::Vector2f(0, 0));
}

TEST(Division, EachFrameStaysForTheFewestCallsThatReachItsTime) {
    const struct {
        double frameTime;
        int calls; // to play all six 120 ms frames
    } cases[] = {
        {16, 48},                       // 8 calls of 16 ms: 128 ms per frame
        {17, 48},                       // 8 calls of 17 ms: 136 ms per frame
        {15, 48},                       // exactly 120 ms: at least, not more than
        {40, 18},                       // exactly 120 ms in three calls
        {119, 12}, {120, 6}, {1000, 6}, // a long frame advances by one frame only
        {0, -1},                        // no time, no progress
    };
    for (const auto& c : cases) {
        EXPECT_EQ(callsToFinish(Division(), c.frameTime), c.calls) << c.frameTime << " ms";
    }
}

TEST(Division, ShowsTheFrameThatWasCurrentWhenTheCallBegan) {
    Division division;
    std::vector<int> shown;
    for (int call = 0; !division.finished && call < 10; ++call) {
        shown.push_back(division.advance(divisionFrameMs));
        EXPECT_EQ(division.shown, shown.back());
    }
    // The last frame is shown in the call that finishes the division.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(division.current, divisionFrameCount - 1);
}

TEST(Division, TimeBeyondAFramesTimeIsDropped) {
    Division division;
    division.advance(90);
    division.advance(90); // 180 ms: frame 0 ends, the 60 ms beyond it are lost
    EXPECT_EQ(division.current, 1);
    EXPECT_EQ(division.elapsed, 0.0);
    division.advance(90);
    EXPECT_EQ(division.current, 1);
    EXPECT_EQ(division.elapsed, 90.0);
}

TEST(Division, NextFrameOnlyStepsWhenTheFrameHasRunItsTime) {
    Division division;
    division.elapsed = divisionFrameMs - 1;
    division.nextFrame();
    EXPECT_EQ(division.current, 0);
    EXPECT_EQ(division.elapsed, 0.0);
    division.current = divisionFrameCount - 2;
    division.elapsed = divisionFrameMs;
    division.nextFrame();
    EXPECT_EQ(division.current, divisionFrameCount - 1);
    division.elapsed = divisionFrameMs;
    division.nextFrame();
    EXPECT_TRUE(division.finished);
    EXPECT_EQ(division.current, divisionFrameCount - 1);
    division.elapsed = divisionFrameMs;
    division.nextFrame(); // finished stays on the last frame
    EXPECT_EQ(division.current, divisionFrameCount - 1);
    EXPECT_TRUE(division.finished);
}

TEST(Division, CopiesPlayIndependently) {
    const Division original;
    Division copy = original;
    for (int i = 0; i < 20; ++i) {
        copy.advance(16);
    }
    EXPECT_EQ(copy.current, 2);
    EXPECT_EQ(original.current, 0);
    EXPECT_EQ(original.elapsed, 0.0);
}

} // namespace
