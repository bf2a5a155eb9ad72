#pragma once

// What a kept file's loader said on stderr: nothing when it read the file or found none, and
// otherwise one line that begins with what it passed over and where.
#include <gtest/gtest.h>

#include "support/Files.hpp"

#include <algorithm>
#include <sstream>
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

// Lays each case's text at path (as layAt lays it) and loads the setting there with load: it gives
// the case's value, and says nothing, or one line beginning with start where the case says so.
template <typename Cases, typename Load>
void expectEachLoads(const std::string& path, const Cases& cases, Load load,
                     const std::string& start) {
    for (const auto& c : cases) {
        ASSERT_TRUE(layAt(path, c.text)) << c.what;
        std::ostringstream errors;
        EXPECT_EQ(load(errors), c.value) << c.what;
        EXPECT_TRUE(saidOneLineOrNothing(errors.str(), c.said, start)) << c.what;
    }
}
