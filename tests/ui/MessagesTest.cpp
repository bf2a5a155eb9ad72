/*
 * Checks the refusal messages by themselves, with no window or game: takeNotes() adds them from a
 * step's cues, and age() takes a frame's time from each and drops those below zero.
 */
#include "ui/Messages.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Messages, EachRefusalShowsForFifteenHundredMillisecondsAndGoesBelowZero) {
    const sf::Font font;
    const sf::Text message("You don't have enough ATP !", font, 15);
    Messages messages;
    // Of the three cues only the refusal makes a message; the other two are passed over.
    messages.takeNotes({{Cue::Swallow, {}}, {Cue::Refusal, {5, 5}}, {Cue::AtpPaid, {}}}, message);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].remaining, 1500.0);
    messages.age(0.0);
    EXPECT_EQ(messages.shown[0].remaining, 1500.0) << "a frame of 0 ms takes nothing";
    // 93 frames of 16 ms take 1488 of the 1500.
    for (int frame = 0; frame < 93; ++frame) {
        messages.age(16.0);
    }
    ASSERT_EQ(messages.shown.size(), 1u) << "the 93rd frame of 16 ms leaves 12";
    EXPECT_EQ(messages.shown[0].remaining, 12.0);
    messages.age(16.0);
    EXPECT_TRUE(messages.empty());
}

TEST(Messages, ThoseRunningOutTogetherGoTogetherAndTheNextIsStillAged) {
    Messages messages;
    for (double remaining : {16.0, 5.0, 15.9, 100.0}) {
        messages.shown.emplace_back(sf::Text(), remaining);
    }
    messages.age(16.0);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].remaining, 0.0) << "exactly 0 is still shown";
    EXPECT_EQ(messages.shown[1].remaining, 84.0);
    // One message a refusal, however many there are in one step.
    messages.takeNotes({{Cue::Refusal, {}}, {Cue::Refusal, {}}}, sf::Text());
    // The two left from before are kept and two are added.
    EXPECT_EQ(messages.shown.size(), 4u);
}

} // namespace
