// The regression suite of real games (tests/replays, made by tools/make_replays.sh): the game
// binary checks each with no window and no display, and finds the world each recording kept.
#include "replay/Recording.hpp"
#include "support/Commands.hpp"
#include "support/Files.hpp"
#include "support/GameUnderTest.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const std::string replays = ZYMORA_ROOT "/tests/replays";
// The won game the guide offers to watch, which ships with the game's data.
const std::string shippedDemo = "a-game-won.replay";

// Where the suite's recording lies: the shipped one in the game's data, the rest beside the list.
std::string folderOf(const std::string& file) {
    return file == shippedDemo ? ZYMORA_ROOT "/demo" : replays;
}

// The game binary run in folder with arguments, with no display at all.
Ran runGame(const std::string& folder, const std::string& arguments,
            const std::string& environment = "") {
    return runCommand("cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                          " '" + gameBinary() + "' " + arguments,
                      60);
}

std::vector<std::string> expectedLines() {
    std::ifstream file(replays + "/expected.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(RegressionReplays, EachChecksCleanWithNoDisplayAndEndsAsItDid) {
    const std::vector<std::string> lines = expectedLines();
    // A won game, a lost one, a lipid broken, a division, an expiry, a refusal, a colony of a
    // hundred cells, a slower game, the game the guide shows, and the play-through after a loss.
    ASSERT_EQ(lines.size(), 10u);
    for (const std::string& line : lines) {
        const std::string file = line.substr(0, line.find(':'));
        const Ran ran = runGame(folderOf(file), "--replay " + file + " --check");
        EXPECT_EQ(ran.status, 0) << file << ": " << ran.output << ran.errors;
        EXPECT_EQ(ran.output, line + "\n") << file;
        EXPECT_EQ(ran.errors, "") << file;
    }
}

TEST(RegressionReplays, TheSuiteHoldsWhatTheGameMustShow) {
    std::string all;
    for (const std::string& line : expectedLines()) {
        all += line + "\n";
    }
    for (const char* shown : {"won.replay: ", ", won, at normal speed\n", "lost.replay: ",
                              ", lost, at normal speed\n", ", at relaxed and gentle speeds\n"}) {
        EXPECT_NE(all.find(shown), std::string::npos) << shown;
    }
    // The game the guide shows is won within two minutes of world time.
    const std::string demo = all.substr(all.find(shippedDemo + ": "));
    EXPECT_NE(demo.find(", won, at normal speed\n"), std::string::npos) << demo;
    EXPECT_LT(std::stod(demo.substr(demo.find(" frames, ") + 9)), 120.0) << demo;
    const std::string colony = all.substr(all.find("colony.replay: "));
    const std::size_t cells = std::stoul(colony.substr(colony.find(" cell") - 3, 3));
    EXPECT_GE(cells, 100u) << colony;
}

// The first second a recording kept.
RecordedSecond firstSecondOf(const std::string& path) {
    RecordingReader reader(path);
    while (const std::optional<Record> record = reader.next()) {
        if (const auto* second = std::get_if<RecordedSecond>(&*record)) {
            return *second;
        }
    }
    ADD_FAILURE() << path << " keeps no second";
    return {};
}

TEST(RegressionReplays, APlayThroughStartedAgainFromTheSameSeedIsTheSameWorld) {
    const RecordedSecond lost = firstSecondOf(replays + "/lost.replay");
    const RecordedSecond again = firstSecondOf(replays + "/restart-after-loss.replay");
    EXPECT_EQ(RecordingReader(replays + "/lost.replay").header().seed,
              RecordingReader(replays + "/restart-after-loss.replay").header().seed);
    EXPECT_EQ(again.digest, lost.digest) << "something carried over into the new play-through";
}

TEST(RegressionReplays, ARecordingNamedFromWhereTheLauncherWasStartedIsFound) {
    // The launcher starts the game in its data folder and says where it was started from.
    const Ran ran =
        runGame("/", "--replay won.replay --check", "ZYMORA_CALLER_DIR='" + replays + "'");
    EXPECT_EQ(ran.status, 0) << ran.output << ran.errors;
    EXPECT_EQ(ran.output.rfind("won.replay: ", 0), 0u) << ran.output;
    const Ran lost = runGame("/", "--replay won.replay --check");
    EXPECT_EQ(lost.status, 2) << lost.output << lost.errors;
    EXPECT_EQ(lost.errors, "zymora: won.replay cannot be found\n");
}

} // namespace
