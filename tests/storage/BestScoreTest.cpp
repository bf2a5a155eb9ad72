/*
 * Tests how the best score is read from its file, replaced by a higher one, and kept whole when
 * several processes write or one is killed. The tests in one process lay something at the path,
 * call loadBestScore or keepScore, and compare the result, the file and the lines said. The last
 * two start the score keeper as a process of its own, because only a real process can be killed in
 * the middle of a write or race another. All of them work in a scratch home, which both functions
 * find through the environment.
 */
#include "storage/BestScore.hpp"
#include "storage/KeptFile.hpp"
#include "support/Files.hpp"
#include "support/GameUnderTest.hpp"
#include "support/SaidLine.hpp"
#include "support/ScratchHome.hpp"
#include "support/Waiting.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The stream closes at the end of the statement, so the text is in the file before the code under
// test opens it.
void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// What can lie at the best score's path.
enum class Put { Nothing, Text, Folder, Fifo };

// Gives each test a new scratch home with an existing data folder and no score in it, and a way to
// lay something at the score's path.
class BestScoreTest : public ::testing::Test {
  protected:
    // The assertion comes before the folder is made: with an empty root the paths would lie
    // outside the scratch home. A fatal failure here also keeps the test's body from running.
    void SetUp() override {
        ASSERT_FALSE(home.root.empty());
        fs::create_directories(home.dataFolder());
    }

    std::string path() const { return home.dataFolder() + "/best-score"; }

    // Clears the path first, because the cases in a table share it: text cannot be written over a
    // folder, and opening a FIFO left there for writing would wait for a reader.
    void put(Put what, const std::string& text = "") {
        fs::remove_all(path());
        switch (what) {
        case Put::Text:
            write(path(), text);
            break;
        case Put::Folder:
            fs::create_directory(path());
            break;
        case Put::Fifo:
            ASSERT_EQ(mkfifo(path().c_str(), 0600), 0);
            break;
        case Put::Nothing:
            break;
        }
    }

    // loadBestScore and keepScore are given no path, so this must stay alive for as long as a test
    // calls them.
    ScratchHome home;
};

// A score is digits with at most one newline after them; 0 and 2147483647 are the ends of the
// range. The file's size is judged before its content, so a mebibyte of nines is "larger than 64
// bytes" and not "beyond the largest". An absent file is the normal state before the first game
// and says nothing.
TEST_F(BestScoreTest, TheFileIsReadStrictlyAndAnythingElseCostsOneLineAndCountsAsNoBest) {
    const struct {
        const char* what;
        Put put;
        std::string text;
        // No value and 0 are different answers: a kept zero is a best score, while an empty file
        // is none.
        std::optional<std::int32_t> best;
        const char* problem; // in the one line, or null for no line
    } cases[] = {
        {"no file", Put::Nothing, "", std::nullopt, nullptr},
        {"a score", Put::Text, "1234\n", 1234, nullptr},
        {"a score without its newline", Put::Text, "1234", 1234, nullptr},
        {"zero", Put::Text, "0\n", 0, nullptr},
        {"the largest score", Put::Text, "2147483647\n", 2147483647, nullptr},
        {"leading zeros", Put::Text, "007\n", 7, nullptr},
        {"empty", Put::Text, "", std::nullopt, "empty"},
        {"a newline alone", Put::Text, "\n", std::nullopt, "empty"},
        {"text", Put::Text, "best\n", std::nullopt, "not a whole number"},
        {"negative", Put::Text, "-5\n", std::nullopt, "not a whole number"},
        {"a plus sign", Put::Text, "+5\n", std::nullopt, "not a whole number"},
        {"two numbers", Put::Text, "12 34\n", std::nullopt, "not a whole number"},
        {"two newlines", Put::Text, "12\n\n", std::nullopt, "not a whole number"},
        {"a carriage return", Put::Text, "12\r\n", std::nullopt, "not a whole number"},
        {"a NUL byte", Put::Text, std::string("12\0", 3), std::nullopt, "not a whole number"},
        {"beyond the range", Put::Text, "2147483648\n", std::nullopt, "beyond the largest"},
        {"far beyond it", Put::Text, "99999999999999999999\n", std::nullopt, "beyond the largest"},
        {"huge", Put::Text, std::string(1 << 20, '9'), std::nullopt, "larger than 64 bytes"},
        {"a folder", Put::Folder, "", std::nullopt, "not a regular file"},
        {"a FIFO", Put::Fifo, "", std::nullopt, "not a regular file"},
    };
    for (const auto& c : cases) {
        put(c.put, c.text);
        // A new stream for each case, so that a line said for one is not counted for the next.
        std::ostringstream errors;
        EXPECT_EQ(loadBestScore(errors), c.best) << c.what;
        const std::string said = errors.str();
        // The second argument says whether a line is due, so a case fails both when a problem
        // passes in silence and when a good file is complained of.
        EXPECT_TRUE(saidOneLineOrNothing(said, c.problem != nullptr,
                                         "zymora: ignoring the best score in " + path() + ": "))
            << c.what;
        if (c.problem) {
            EXPECT_NE(said.find(c.problem), std::string::npos) << c.what << ": " << said;
        }
    }
}

TEST_F(BestScoreTest, AnUnreadableFileCostsOneLine) {
    // Permission bits do not stop root, so the file made unreadable below would still be read and
    // the test would fail for no fault of the code.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads any file";
    }
    put(Put::Text, "50\n");
    chmod(path().c_str(), 0);
    std::ostringstream errors;
    EXPECT_EQ(loadBestScore(errors), std::nullopt);
    EXPECT_NE(errors.str().find("cannot be read"), std::string::npos) << errors.str();
}

// Only a strictly higher score replaces the kept one: 800 against 800 is no new best. Anything
// that is not a score counts as none, so even 10 replaces "3000000000", and so does it an empty
// folder or a FIFO.
TEST_F(BestScoreTest, AScoreIsKeptWhenItBeatsTheKeptOneAndReplacesAnythingDamaged) {
    const struct {
        const char* what;
        Put put;
        const char* text;
        std::int32_t score;
        // The best after the call, which is the higher of the two scores: 800 when 500 is offered
        // against it.
        std::int32_t best;
        bool newBest;
        const char* file;
    } cases[] = {
        {"the first score", Put::Nothing, "", 500, 500, true, "500\n"},
        {"a lower one", Put::Text, "800\n", 500, 800, false, "800\n"},
        {"an equal one", Put::Text, "800\n", 800, 800, false, "800\n"},
        {"a higher one", Put::Text, "800\n", 900, 900, true, "900\n"},
        {"over a damaged file", Put::Text, "abc", 10, 10, true, "10\n"},
        {"over a score out of range", Put::Text, "3000000000\n", 10, 10, true, "10\n"},
        {"over an empty folder", Put::Folder, "", 10, 10, true, "10\n"},
        {"over a FIFO", Put::Fifo, "", 10, 10, true, "10\n"},
    };
    for (const auto& c : cases) {
        put(c.put, c.text);
        std::ostringstream errors;
        const KeptScore kept = keepScore(c.score, errors);
        EXPECT_EQ(kept.best, c.best) << c.what;
        EXPECT_EQ(kept.newBest, c.newBest) << c.what;
        EXPECT_EQ(readFile(path()), c.file) << c.what;
        // Keeping a score over a damaged file is silent, unlike loading one: the damage is gone
        // once the new score is in place.
        EXPECT_EQ(errors.str(), "") << c.what;
        // The score is written to a temporary file and renamed into place. None may be left
        // behind, even when nothing was written.
        EXPECT_FALSE(fs::exists(path() + ".tmp")) << c.what;
    }
}

TEST_F(BestScoreTest, NowhereToWriteCostsOneLineAndTheGameGoesOn) {
    // The data folder would lie under a regular file: nothing can be made there, even by root.
    write(home.root + "/file", "");
    const struct {
        const char* what;
        const char* dataHome; // null: unset
        const char* homeFolder;
        const char* said;
    } cases[] = {
        {"no HOME, no XDG_DATA_HOME", nullptr, nullptr, "neither XDG_DATA_HOME nor HOME"},
        {"a relative XDG_DATA_HOME and no HOME", "relative/data", nullptr,
         "neither XDG_DATA_HOME nor HOME"},
        {"a folder under a file", "file/data", "/nonexistent", "cannot make the folder"},
    };
    for (const auto& c : cases) {
        // The relative path is the one starting with 'r' and is passed as it is, since being
        // relative is the point of that case. Any other is put under the scratch home: "file/data"
        // becomes a folder below the regular file made above.
        const std::string dataHome = c.dataHome && c.dataHome[0] != 'r'
                                         ? home.root + "/" + c.dataHome
                                     : c.dataHome ? c.dataHome
                                                  : "";
        // The environment belongs to the whole process, so each case sets or clears both variables
        // and takes nothing over from the case before.
        c.dataHome ? setenv("XDG_DATA_HOME", dataHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
        c.homeFolder ? setenv("HOME", c.homeFolder, 1) : unsetenv("HOME");
        std::ostringstream errors;
        const KeptScore kept = keepScore(300, errors);
        // A score that could not be kept still counts for the game just played, so the player is
        // shown 300 and not nothing.
        EXPECT_EQ(kept.best, 300) << c.what;
        const std::string said = errors.str();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
        // Loading gets a stream of its own, since this test sets no rule for what it says; it must
        // only find no score.
        std::ostringstream loadErrors;
        EXPECT_EQ(loadBestScore(loadErrors), std::nullopt) << c.what;
    }
}

// The lock is held by this same process until the test ends. keepScore must be shut out all the
// same, so a kind of lock that a process may take twice would not pass.
TEST_F(BestScoreTest, AGameHoldingTheLockTooLongCostsOneLineNotAHang) {
    const KeptFileLock other(home.dataFolder(), "best-score");
    ASSERT_TRUE(other.held());
    std::ostringstream errors;
    // The steady clock, because a change of the system's time during the wait would spoil the
    // measurement.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(keepScore(70, errors).best, 70);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_NE(errors.str().find("held"), std::string::npos) << errors.str();
    // Without the lock nothing may be written: doing so could overwrite a higher score the holder
    // is about to keep.
    EXPECT_FALSE(fs::exists(path()));
}

// Starts the score keeper on the scores from first to last.
pid_t startKeeper(long first, long last) {
    // The strings are made before the fork, so that the child has nothing to do but start the
    // other program.
    const std::string from = std::to_string(first), to = std::to_string(last);
    const std::string keeper = scoreKeeperBinary();
    const pid_t child = fork();
    if (child == 0) {
        execl(keeper.c_str(), keeper.c_str(), from.c_str(), to.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if the keeper could not be started. _exit leaves at once, without flushing
        // the output buffers copied from the test or running its exit handlers; 127 is what a
        // shell gives for a command it cannot find.
        _exit(127);
    }
    return child;
}

// The kept score, which must be whole whenever it is there.
std::optional<std::int32_t> keptScore(const std::string& path) {
    const KeptFileText file = readKeptFile(path, 64);
    // No file yet is no failure, since a keeper may not have written its first score. Text that is
    // there but does not parse is one, and is reported below as torn.
    if (!file.text) {
        return std::nullopt;
    }
    std::string problem;
    const std::optional<std::int32_t> kept = parseBestScore(*file.text, problem);
    EXPECT_TRUE(kept.has_value()) << "torn: \"" << *file.text << '"';
    return kept;
}

TEST_F(BestScoreTest, AKeeperKilledAtAnyMomentLeavesTheOldScoreOrTheNewOneWhole) {
    // A fixed seed gives the same delays in each run, though where in a write they fall still
    // depends on the machine.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> microseconds(0, 2000);
    std::int32_t lastSeen = 0;
    // Killed until ten kills have fallen inside a write, between the temporary file and the
    // rename, however fast the machine writes; a bound in case none ever does.
    constexpr int wantedMidWrite = 10, mostKills = 3000;
    int midWrite = 0, kills = 0;
    // Also stops at the first failure, including one recorded inside keptScore, which cannot leave
    // this loop by itself.
    for (; midWrite < wantedMidWrite && kills < mostKills && !HasFailure(); ++kills) {
        // Starts just above the last score seen, so that even the keeper's first score beats the
        // file, and goes on for a million scores so that it is still writing when it is killed.
        const pid_t keeper = startKeeper(lastSeen + 1, lastSeen + 1000000);
        // Once it has kept its first score it is writing one after another: kill it at a random
        // moment of that.
        for (const auto started = std::chrono::steady_clock::now();
             keptScore(path()).value_or(0) <= lastSeen &&
             std::chrono::steady_clock::now() - started < std::chrono::seconds(5);) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(keeper, SIGKILL);
        // Waits until the process is gone before looking at the folder, so nothing can change
        // between the two looks below.
        ASSERT_TRUE(waitForChild(keeper, 10).has_value()) << "the killed keeper lives on";
        // Adds 1 if the temporary file is there. It must come from this kill: the keeper had
        // already renamed a score into place, which used up one left by the kill before.
        midWrite += fs::exists(path() + ".tmp");
        const std::optional<std::int32_t> kept = keptScore(path());
        ASSERT_TRUE(kept.has_value()) << "no score kept after " << kills << " kills";
        // The keeper was seen to keep a higher score before it was killed, so finding the old one
        // again would mean a finished write was lost.
        ASSERT_GT(*kept, lastSeen) << "the keeper never kept a score before its kill";
        lastSeen = *kept;
    }
    // Fails if the bound on kills was reached first, since then too few writes were interrupted to
    // prove anything.
    EXPECT_EQ(midWrite, wantedMidWrite) << "of " << kills << " kills";
    std::cout << midWrite << " of " << kills << " kills fell inside a write\n";
}

// Reading the kept score and replacing it must be one step under the lock. Otherwise the low
// keeper could read 299, the high one write 1300 and finish, and the low one then put 300 over it.
// Since 1300 beats every other score offered, it must remain however the two interleave.
TEST_F(BestScoreTest, TwoGamesKeepingAtOnceLeaveTheHigherScore) {
    for (int round = 0; round < 5; ++round) {
        fs::remove(path());
        const pid_t low = startKeeper(1, 300), high = startKeeper(1000, 1300);
        for (const pid_t keeper : {low, high}) {
            const std::optional<int> status = waitForChild(keeper, 30);
            ASSERT_TRUE(status.has_value()) << "a keeper ran for half a minute";
            // A keeper that crashed, or could not be started and left with 127, fails here instead
            // of passing unnoticed because the other one wrote 1300.
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        }
        EXPECT_EQ(readFile(path()), "1300\n") << "round " << round;
    }
}

} // namespace
