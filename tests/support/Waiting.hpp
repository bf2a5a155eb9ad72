#pragma once

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>

#include <optional>
#include <string>

// Waits until holds() is true, looking every 20 ms (or every) for up to seconds; on time out, says
// what it waited for. The one way a test waits for anything.
template <typename Holds>
::testing::AssertionResult waitUntil(const std::string& what, double seconds, Holds holds,
                                     sf::Time every = sf::milliseconds(20)) {
    for (const sf::Clock waited;;) {
        if (holds()) {
            return ::testing::AssertionSuccess();
        }
        if (waited.getElapsedTime().asSeconds() > seconds) {
            return ::testing::AssertionFailure() << "waited " << seconds << " s for " << what;
        }
        sf::sleep(every);
    }
}

// Waits up to seconds for the child process to end; its wait status, or nothing while it runs on.
inline std::optional<int> waitForChild(pid_t child, double seconds) {
    int status = 0;
    if (!waitUntil("the child to end", seconds,
                   [&] { return waitpid(child, &status, WNOHANG) == child; })) {
        return std::nullopt;
    }
    return status;
}
