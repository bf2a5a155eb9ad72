#include "audio/CueThrottle.hpp"
#include "audio/VoicePool.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CueThrottleTest, EachCueSoundsOnceAFrameAndNotAgainWithinItsGap) {
    using C = Cue;
    const struct {
        double nowMs;
        std::vector<Cue> noted;
        std::vector<Cue> heard;
    } frames[] = {
        {0, {C::Swallow, C::AtpPaid, C::Swallow, C::Swallow}, {C::Swallow, C::AtpPaid}},
        {16, {C::Swallow, C::Expiry}, {C::Expiry}}, // a swallow again too soon
        {79, {C::Swallow, C::AtpPaid}, {}},         // 79 ms after the first: still too soon
        {80, {C::Swallow, C::AtpPaid}, {C::Swallow, C::AtpPaid}}, // at 80 ms: heard
        {96, {C::Expiry}, {C::Expiry}},                           // 80 ms after the last expiry
        {100, {C::BossHurt, C::Refusal}, {C::BossHurt, C::Refusal}},
        {200, {C::BossHurt}, {}}, // the boss's tick waits 250 ms
        {349, {C::BossHurt}, {}},
        {350, {C::BossHurt}, {C::BossHurt}},
        {360, {C::Won, C::Lost, C::Division}, {C::Won, C::Lost, C::Division}},
        {361, {}, {}},
    };
    CueThrottle throttle;
    for (const auto& frame : frames) {
        EXPECT_EQ(throttle.admit(frame.noted, frame.nowMs), frame.heard) << frame.nowMs << " ms";
    }
}

TEST(VoicePoolTest, SixteenVoicesAtMostAndTheOneNearestItsEndIsCutShort) {
    VoicePool pool;
    // Sixteen sounds of 100 ms to 250 ms at once take the sixteen voices.
    std::vector<bool> taken(VoicePool::voiceCount, false);
    for (std::size_t i = 0; i < VoicePool::voiceCount; ++i) {
        const std::size_t voice = pool.take(0, 100.0 + 10.0 * static_cast<double>(i));
        ASSERT_LT(voice, VoicePool::voiceCount);
        EXPECT_FALSE(taken[voice]) << "voice " << voice << " taken twice while free ones remain";
        taken[voice] = true;
    }
    EXPECT_EQ(pool.busy(0), 16u);
    // A seventeenth cuts short the voice that would have ended first: the 100 ms one.
    const std::size_t stolen = pool.take(50, 500);
    EXPECT_EQ(pool.busy(50), 16u);
    EXPECT_EQ(pool.busy(400), 1u); // only the new sound is still going by then
    // A voice that has finished is free again before any is cut short.
    EXPECT_EQ(pool.busy(145), 12u); // 100, 110, 120, 130 and 140 ms have ended; stolen goes on
    const std::size_t next = pool.take(145, 10);
    EXPECT_NE(next, stolen);
    EXPECT_EQ(pool.busy(146), 13u);
}

TEST(VoicePoolTest, AThousandCuesASecondNeverSoundMoreThanSixteenAtOnce) {
    VoicePool pool;
    for (int i = 0; i < 1000; ++i) {
        const double now = i;
        pool.take(now, 900);
        ASSERT_LE(pool.busy(now), VoicePool::voiceCount);
    }
}

} // namespace
