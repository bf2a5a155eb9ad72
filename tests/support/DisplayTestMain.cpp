// main for the tests that open windows or GL contexts.
#include <gtest/gtest.h>

#include "support/ScratchHome.hpp"

#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Mesa's software driver leaks a few bytes when it unloads, which is not ours to fix; the tests
// without a GL context keep their leak checks.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {
// Run by ctest with a resource file of displays, a test is given one display to itself, with its
// pointer and its focus: "id:x<number>,slots:1" names display :<number>.
void useTheDisplayCTestGave() {
    const char* given = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAY");
    if (!given) {
        return;
    }
    const std::string allocation = given;
    const std::size_t id = allocation.find("id:x");
    if (id != std::string::npos) {
        const std::string number = allocation.substr(id + 4, allocation.find(',', id) - id - 4);
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
}
} // namespace

int main(int argc, char** argv) {
    useTheDisplayCTestGave();
#if defined(__GLIBC__)
    // A test that waits on the screen takes a shot of megabytes every 20 ms. By default glibc
    // maps each one afresh and unmaps it when freed, so every shot faulted all its pages in
    // again: most of what a waiting test cost. Kept in the heap, as the game keeps its frames.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    // No sound hardware is needed, and none is wanted: OpenAL's null device plays into nothing.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Mesa's software renderer starts rasterising threads for every context, one a core. With
    // the tests and their games side by side on a small machine those threads only contend; drawn
    // on the calling thread, the pixels are the same for less CPU. A run may still ask for them.
    setenv("LP_NUM_THREADS", "0", 0);
    // The best score and the settings the games of the tests keep go to a folder of the run's
    // own, never to the developer's.
    const ScratchHome home;
    // The players of these tests know the game: it starts playing at once, as it does for anyone
    // who has been through the guide. The tests of the guide give the game a folder of their own.
    home.markGuideSeen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
