/*
 * Checks that the chosen speed and each speed's best score survive on disk from one run to the
 * next. Each test first makes a ScratchHome and works in its folders, then writes through the code
 * under test or lays files by hand, and reads back both the values and the files. Complaints go
 * into a string stream, so a test can demand silence or exactly one line.
 */
#include "app/SpeedSetting.hpp"
#include "app/BestScores.hpp"
#include "support/Files.hpp"
#include "support/SaidLine.hpp"
#include "support/ScratchHome.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(SpeedSetting, TheKeptChoiceIsReadStrictlyAndAnythingElseIsNormalWithOneLine) {
    const ScratchHome home;
    fs::create_directories(home.configFolder());
    const std::string path = home.configFolder() + "/speed";
    const struct {
        const char* what;
        const char* text; // null: nothing there; "/": a folder; "|": a FIFO; "*": too large
        GameSpeed value;
        // Nine of the eleven rows give Normal, so the value alone cannot tell a refused file from
        // a good one or from none; this flag does.
        bool said;
    } cases[] = {
        {"nothing kept", nullptr, GameSpeed::Normal, false},
        {"gentle", "gentle\n", GameSpeed::Gentle, false},
        {"relaxed, no newline", "relaxed", GameSpeed::Relaxed, false},
        {"normal", "normal\n", GameSpeed::Normal, false},
        {"empty", "", GameSpeed::Normal, true},
        {"another word", "fast\n", GameSpeed::Normal, true},
        {"in capitals", "GENTLE\n", GameSpeed::Normal, true},
        {"two lines", "gentle\nrelaxed\n", GameSpeed::Normal, true},
        {"a folder", "/", GameSpeed::Normal, true},
        {"a FIFO", "|", GameSpeed::Normal, true},
        {"far too large", "*", GameSpeed::Normal, true},
    };
    expectEachLoads(path, cases, loadKeptSpeed,
                    "zymora: ignoring the speed setting in " + path + ": ");
}

TEST(SpeedSetting, AChoiceIsKeptForTheNextRunAndNowhereToKeepItCostsOneLine) {
    const ScratchHome home;
    // Normal comes last on purpose: by then the file holds relaxed, so reading normal back shows
    // that the file was overwritten.
    for (const GameSpeed speed : {GameSpeed::Gentle, GameSpeed::Relaxed, GameSpeed::Normal}) {
        std::ostringstream errors;
        keepSpeed(speed, errors);
        EXPECT_EQ(errors.str(), "");
        EXPECT_EQ(loadKeptSpeed(errors), speed);
        EXPECT_EQ(readFile(home.configFolder() + "/speed"), std::string(speedName(speed)) + "\n");
        // No temporary file may stay behind beside the setting.
        EXPECT_FALSE(fs::exists(home.configFolder() + "/speed.tmp"));
    }
    // A regular file stands where a folder is needed, so nothing can be created beneath it. Taking
    // away permissions would not do, since root ignores them.
    std::ofstream(home.root + "/file") << "";
    setenv("XDG_CONFIG_HOME", (home.root + "/file/config").c_str(), 1);
    std::ostringstream errors;
    keepSpeed(GameSpeed::Gentle, errors);
    const std::string said = errors.str();
    EXPECT_NE(said.find("cannot keep the speed setting"), std::string::npos) << said;
    // One newline means one line, however long the message is.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(BestScores, EachSpeedKeepsItsOwnBestAndTheOldFileIsNormals) {
    const ScratchHome home;
    fs::create_directories(home.dataFolder());
    std::ofstream(home.dataFolder() + "/best-score") << "5000\n"; // kept before there were speeds
    std::ostringstream errors;
    BestScores bests;
    bests.load(errors);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(bests.bestAt(GameSpeed::Normal), 5000);
    // No value, not zero: a speed never played has no best yet, so any first score can become one.
    EXPECT_EQ(bests.bestAt(GameSpeed::Gentle), std::nullopt);

    // A gentle game's 3000 is gentle's first best, and leaves normal's as it was.
    KeptScore kept = bests.keep(3000, GameSpeed::Gentle, errors);
    EXPECT_EQ(kept.best, 3000);
    EXPECT_TRUE(kept.newBest);
    EXPECT_EQ(readFile(home.dataFolder() + "/best-score-gentle"), "3000\n");
    EXPECT_EQ(readFile(home.dataFolder() + "/best-score"), "5000\n");
    EXPECT_FALSE(fs::exists(home.dataFolder() + "/best-score-relaxed"));
    // A relaxed one of 4000 does not beat normal's: each speed on its own.
    kept = bests.keep(4000, GameSpeed::Relaxed, errors);
    EXPECT_TRUE(kept.newBest);
    kept = bests.keep(4500, GameSpeed::Normal, errors);
    EXPECT_FALSE(kept.newBest);
    // A score that falls short, 4500 against 5000, gives back the standing best, not the score
    // just made.
    EXPECT_EQ(kept.best, 5000);

    // A fresh object knows only what the files hold, so these values have been through the disk.
    BestScores later;
    later.load(errors);
    EXPECT_EQ(later.bestAt(GameSpeed::Normal), 5000);
    EXPECT_EQ(later.bestAt(GameSpeed::Relaxed), 4000);
    EXPECT_EQ(later.bestAt(GameSpeed::Gentle), 3000);
    // The same stream served each load and keep above, so this covers them all.
    EXPECT_EQ(errors.str(), "");
}

} // namespace
