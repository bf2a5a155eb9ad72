/*
 * Tests the mark that says the guide has been seen: which contents count as the mark, and how it
 * is written over whatever lies at its path. Loading answers false for everything but the exact
 * word, so a damaged mark only shows the guide once more. Each test makes its own scratch home,
 * and the functions find the config folder through the environment.
 */
#include "storage/GuideMark.hpp"
#include "support/Files.hpp"
#include "support/SaidLine.hpp"
#include "support/ScratchHome.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The newline may be missing, but nothing else may differ: a capital, a space or a second line
// makes it no mark. An absent file is the one false answer without a line.
TEST(GuideMarkTest, OnlyTheOneLineSaysSeenAndAnythingElseShowsTheGuideAgainWithOneLine) {
    const ScratchHome home;
    fs::create_directories(home.configFolder());
    const std::string path = home.configFolder() + "/guide";
    const struct {
        const char* what;
        const char* text; // null: nothing there; "/": a folder; "|": a FIFO; "*": 4 KiB
        bool value;       // the mark says the guide was seen
        bool said;
    } cases[] = {
        {"nothing kept", nullptr, false, false},
        {"the mark", "seen\n", true, false},
        {"the mark without its newline", "seen", true, false},
        {"empty", "", false, true},
        {"in capitals", "SEEN\n", false, true},
        {"twice", "seen\nseen\n", false, true},
        {"with a space", "seen \n", false, true},
        {"a carriage return", "seen\r\n", false, true},
        {"larger than the mark can be", "*", false, true},
        {"a folder", "/", false, true},
        {"a FIFO", "|", false, true},
    };
    // Lays each case at the path in turn and compares both the answer and whether a line with this
    // beginning was said.
    expectEachLoads(path, cases, loadGuideSeen,
                    "zymora: ignoring the guide's mark in " + path + ": ");
}

TEST(GuideMarkTest, TheMarkIsKeptOverWhateverWasThereAndNowhereToKeepItCostsOneLine) {
    const ScratchHome home;
    const std::string path = home.configFolder() + "/guide";
    for (const char* before : {"", "damaged\n", "/"}) {
        fs::create_directories(home.configFolder());
        // The empty text stands for nothing at the path, so it is turned into null; passed on as
        // it is, it would lay an empty file.
        ASSERT_TRUE(layAt(path, *before ? before : nullptr)); // an empty folder holds nothing
        std::ostringstream errors;
        keepGuideSeen(errors);
        EXPECT_EQ(errors.str(), "") << before;
        // Writes to the same stream as the keeping did, so the check after it covers both calls.
        EXPECT_TRUE(loadGuideSeen(errors)) << before;
        EXPECT_EQ(errors.str(), "") << before;
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }

    // A regular file where a folder is needed: no config folder can be made below it, whatever the
    // user's rights.
    std::ofstream(home.root + "/file") << "";
    setenv("XDG_CONFIG_HOME", (home.root + "/file/config").c_str(), 1);
    std::ostringstream errors;
    keepGuideSeen(errors);
    // Copied before the load below, which may add a line of its own to the stream and spoil the
    // count of one.
    const std::string said = errors.str();
    EXPECT_EQ(said.rfind("zymora: cannot keep the guide's mark", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(loadGuideSeen(errors)) << "nothing was kept";
}

} // namespace
