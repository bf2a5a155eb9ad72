/*
 * Checks how frameTimeOf turns elapsed clock time into a frame time, dropping part milliseconds
 * and holding the result between 0 and 250.
 */
#include "app/FrameClock.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FrameClockTest, TheFrameTimeIsTheClocksWholeMillisecondsUpToAQuarterSecond) {
    const struct {
        sf::Time elapsed;
        double frameTime;
    } cases[] = {
        {sf::Time::Zero, 0.0},
        {sf::microseconds(999), 0.0},
        {sf::microseconds(16'700), 16.0},
        {sf::milliseconds(17), 17.0},
        {sf::milliseconds(249), 249.0},
        {sf::microseconds(250'999), 250.0},
        {sf::milliseconds(251), 250.0},
        {sf::seconds(30), 250.0},     // a suspended laptop
        {sf::seconds(86'400), 250.0}, // a day in a debugger
        {sf::milliseconds(-5), 0.0},  // never backwards
    };
    for (const auto& c : cases) {
        // Shown in microseconds because whole milliseconds would hide the part dropped: 999 us
        // would read as 0.
        EXPECT_EQ(frameTimeOf(c.elapsed), c.frameTime) << c.elapsed.asMicroseconds() << " us";
    }
}

} // namespace
