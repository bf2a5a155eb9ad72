// main for the tests that open windows or GL contexts.
#include <gtest/gtest.h>

#include "support/ScratchHome.hpp"

#include <cstdlib>

// Mesa's software driver leaks a few bytes when it unloads, which is not ours to fix; the tests
// without a GL context keep their leak checks.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    // No sound hardware is needed, and none is wanted: OpenAL's null device plays into nothing.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The best score and the settings the games of the tests keep go to a folder of the run's
    // own, never to the developer's.
    const ScratchHome home;
    // The players of these tests know the game: it starts playing at once, as it does for anyone
    // who has been through the guide. The tests of the guide give the game a folder of their own.
    home.markGuideSeen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
