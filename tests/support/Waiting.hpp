#pragma once

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

#include <string>

// Waits until holds() is true, looking every 20 ms for up to seconds; on time out, says what it
// waited for. The one way a test of the real binary waits for anything.
template <typename Holds>
::testing::AssertionResult waitUntil(const std::string& what, double seconds, Holds holds) {
    for (const sf::Clock waited;;) {
        if (holds()) {
            return ::testing::AssertionSuccess();
        }
        if (waited.getElapsedTime().asSeconds() > seconds) {
            return ::testing::AssertionFailure() << "waited " << seconds << " s for " << what;
        }
        sf::sleep(sf::milliseconds(20));
    }
}
