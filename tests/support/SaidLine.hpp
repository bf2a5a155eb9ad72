#pragma once

// What a kept file's loader said on stderr: nothing when it read the file or found none, and
// otherwise one line that begins with what it passed over and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

inline ::testing::AssertionResult saidOneLineOrNothing(const std::string& said, bool oneLine,
                                                       const std::string& start) {
    if (!oneLine) {
        return said.empty() ? ::testing::AssertionSuccess()
                            : ::testing::AssertionFailure() << "said \"" << said << "\"";
    }
    if (std::count(said.begin(), said.end(), '\n') != 1 || said.rfind(start, 0) != 0) {
        return ::testing::AssertionFailure()
               << "said \"" << said << "\", not one line beginning \"" << start << "\"";
    }
    return ::testing::AssertionSuccess();
}
