#include "audio/EffectThrottle.hpp"
#include "audio/VoicePool.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(EffectThrottleTest, EachEffectSoundsOnceAFrameAndNotAgainWithinItsGap) {
    using C = Effect;
    const struct {
        double nowMs;
        std::vector<Effect> noted;
        std::vector<Effect> heard;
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
        {362, {C::LowAtp, C::Lost}, {C::LowAtp}},
    };
    EffectThrottle throttle;
    for (const auto& frame : frames) {
        const EffectThrottle::Admitted admitted = throttle.admit(frame.noted, frame.nowMs);
        EXPECT_EQ(std::vector<Effect>(admitted.begin(), admitted.end()), frame.heard)
            << frame.nowMs << " ms";
    }
}

TEST(VoicePoolTest, SixteenVoicesAtMostAndTheOneNearestItsEndIsCutShort) {
    VoicePool pool;
    // Sixteen sounds of 250 ms down to 100 ms at once take the sixteen voices.
    std::vector<bool> taken(VoicePool::voiceCount, false);
    std::size_t shortest = VoicePool::voiceCount;
    for (std::size_t i = 0; i < VoicePool::voiceCount; ++i) {
        const std::size_t voice = pool.take(0, 250.0 - 10.0 * static_cast<double>(i));
        ASSERT_LT(voice, VoicePool::voiceCount);
        EXPECT_FALSE(taken[voice]) << "voice " << voice << " taken twice while free ones remain";
        taken[voice] = true;
        shortest = voice; // the last one is the shortest
    }
    EXPECT_EQ(pool.busy(0), 16u);
    // A seventeenth cuts short the voice that would have ended first: the 100 ms one, the last
    // taken, not the first.
    const std::size_t stolen = pool.take(50, 500);
    EXPECT_EQ(stolen, shortest);
    EXPECT_EQ(pool.busy(50), 16u);
    EXPECT_EQ(pool.busy(400), 1u); // only the new sound is still going by then
    // A voice that has finished is free again before any is cut short.
    EXPECT_EQ(pool.busy(145), 12u); // 100 (stolen), 110, 120, 130, 140 ms ended; stolen goes on
    const std::size_t next = pool.take(145, 10);
    EXPECT_NE(next, stolen);
    EXPECT_EQ(pool.busy(146), 13u);
}

TEST(VoicePoolTest, AThousandCuesASecondEachCutShortTheOldestOfTheSixteenStillSounding) {
    VoicePool pool;
    std::vector<std::size_t> voices;
    for (int i = 0; i < 1000; ++i) {
        voices.push_back(pool.take(i, 900)); // a cue a millisecond, each sounding for 900 ms
    }
    // The first sixteen take a voice each; from then on every cue takes the voice of the cue
    // sixteen before it, the one nearest its end, and none of the others.
    EXPECT_EQ(std::set<std::size_t>(voices.begin(), voices.begin() + 16).size(), 16u);
    for (std::size_t i = 16; i < voices.size(); ++i) {
        ASSERT_EQ(voices[i], voices[i - 16]) << "cue " << i;
    }
}

} // namespace
