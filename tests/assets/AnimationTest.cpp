#include "assets/Animation.hpp"
#include "assets/GameAssets.hpp"

#include <gtest/gtest.h>

namespace {

Animation animationOf(std::vector<double> durations) {
    std::vector<AnimationFrame> frames;
    for (double duration : durations) {
        frames.emplace_back("image", duration);
    }
    return Animation(std::move(frames));
}

Animation divisionLike() {
    return animationOf({120, 120, 120, 120, 120, 120});
}

// Calls advance until finished; returns how many calls that took, or -1 past the limit.
int callsToFinish(Animation animation, double frameTime, int limit = 10000) {
    for (int call = 1; call <= limit; ++call) {
        animation.advance(frameTime);
        if (animation.finished) {
            return call;
        }
    }
    return -1;
}

TEST(Animation, StartsOnItsFirstFrameUnfinished) {
    const Animation animation = divisionLike();
    EXPECT_EQ(animation.current, 0);
    EXPECT_EQ(animation.elapsed, 0.0);
    EXPECT_FALSE(animation.finished);
    EXPECT_FALSE(animation.cellExpired);
    EXPECT_EQ(animation.position, sf::Vector2f(0, 0));
}

TEST(Animation, EachFrameStaysForTheFewestCallsThatReachItsDuration) {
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
        EXPECT_EQ(callsToFinish(divisionLike(), c.frameTime), c.calls) << c.frameTime << " ms";
    }
}

TEST(Animation, ShowsTheFrameThatWasCurrentWhenTheCallBegan) {
    Animation animation = animationOf({10, 10, 10});
    std::vector<int> shown;
    for (int call = 0; !animation.finished && call < 10; ++call) {
        shown.push_back(animation.advance(10));
        EXPECT_EQ(animation.shown, shown.back());
    }
    // The last frame is shown in the call that finishes the animation.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(animation.current, 2);
}

TEST(Animation, TimeBeyondAFramesDurationIsDropped) {
    Animation animation = animationOf({100, 100});
    animation.advance(90);
    animation.advance(90); // 180 ms: frame 0 ends, the 80 ms beyond it are lost
    EXPECT_EQ(animation.current, 1);
    EXPECT_EQ(animation.elapsed, 0.0);
    animation.advance(90);
    EXPECT_EQ(animation.current, 1);
    EXPECT_EQ(animation.elapsed, 90.0);
}

TEST(Animation, AZeroLengthFrameIsLeftOnTheFirstCallEvenWithNoTime) {
    Animation animation = animationOf({0, 50});
    EXPECT_EQ(animation.advance(0), 0);
    EXPECT_EQ(animation.current, 1);
    EXPECT_EQ(animation.advance(0), 1);
    EXPECT_EQ(animation.current, 1);
    EXPECT_FALSE(animation.finished);
}

TEST(Animation, NextFrameOnlyStepsWhenTheFrameHasRunItsTime) {
    Animation animation = animationOf({100, 100});
    animation.elapsed = 99;
    animation.nextFrame();
    EXPECT_EQ(animation.current, 0);
    EXPECT_EQ(animation.elapsed, 0.0);
    animation.elapsed = 100;
    animation.nextFrame();
    EXPECT_EQ(animation.current, 1);
    animation.elapsed = 100;
    animation.nextFrame();
    EXPECT_TRUE(animation.finished);
    EXPECT_EQ(animation.current, 1);
    animation.elapsed = 100;
    animation.nextFrame(); // finished stays on the last frame
    EXPECT_EQ(animation.current, 1);
    EXPECT_TRUE(animation.finished);
}

TEST(Animation, AnEmptyAnimationPlaysNothing) {
    Animation empty;
    EXPECT_EQ(empty.advance(16), 0);
    EXPECT_FALSE(empty.finished);
    EXPECT_EQ(empty.current, 0);
}

TEST(Animation, TheDivisionPlaysTheSixCellImagesInOrder) {
    const Animation division = makeDivisionAnimation();
    const char* keys[] = {key::cell1, key::cell2, key::cell3, key::cell4, key::cell5, key::cell6};
    ASSERT_EQ(division.frames.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_STREQ(division.frames[i].image, keys[i]) << i;
        EXPECT_EQ(division.frames[i].duration, 120.0);
    }
}

TEST(Animation, CopiesPlayIndependently) {
    const Animation original = divisionLike();
    Animation copy = original;
    for (int i = 0; i < 20; ++i) {
        copy.advance(16);
    }
    EXPECT_EQ(copy.current, 2);
    EXPECT_EQ(original.current, 0);
    EXPECT_EQ(original.elapsed, 0.0);
}

} // namespace
