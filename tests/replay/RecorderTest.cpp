// The recording of a play-through as the game keeps it: written as play goes on, whole seconds at
// a time, named by when the play-through began, and the folder kept to the newest recordings and
// the best-scored one.
#include "replay/Recorder.hpp"
#include "replay/Check.hpp"
#include "replay/RecordingScores.hpp"
#include "replay/ReplayFolder.hpp"
#include "support/Files.hpp"
#include "support/SaidLine.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/WorldShapes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Drives a Recorder through real files in scratch folders and judges the result by file sizes,
// folder listings, error text and what checkRecording says of the file. Play goes through a World
// and a Recorder side by side: begin opens the file, each World step is handed to the recorder
// with the same frame time and commands, and end closes it. The header's default seed, 9, is the
// one every World here is built with, so change them together. Pruning happens in begin, which is
// why tests start one more recording to trigger it.
RecordingHeader headerAt(std::int64_t startedAt, std::uint32_t seed = 9) {
    RecordingHeader header;
    header.seed = seed;
    header.startedAt = startedAt;
    header.shapes = gameShapes();
    return header;
}

// Directory iteration has no promised order, so the names are sorted before comparison. Subfolders
// are listed along with files.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Plays seconds of world time by the scripted player, recorded; the recorder's file.
std::string playRecorded(Recorder& recorder, World& world, double seconds) {
    // The script starts afresh on each call, but the loop's limit is the world's own clock: a call
    // with 30 on a world already past one second plays on to second 30, not 30 seconds more.
    ScriptedPlayer player(11);
    while (world.timeMs < seconds * 1000) {
        const double frameTime = player.frameTime();
        // The player chooses from the world as it stands before the step, and the recorder sees it
        // after, so the order of these calls matters.
        const std::vector<Command> commands = player.commandsFor(world);
        world.step(frameTime, commands);
        recorder.step(frameTime, commands, world);
    }
    return recorder.path();
}

TEST(Recorder, WritesEachSecondAsPlayGoesOnAndTheWholePlayThroughAtItsEnd) {
    const ScratchFolder folder("replays");
    std::ostringstream errors;
    Recorder recorder;
    recorder.begin(folder.path, headerAt(1797000000), errors);
    ASSERT_TRUE(recorder.recording()) << errors.str();
    EXPECT_EQ(fs::file_size(recorder.path()), 48u) << "the header, at once";

    World world(gameShapes(), 9);
    // Within a second nothing more reaches the file; the second's end sends it all.
    world.step(16.0, {});
    recorder.step(16.0, {}, world);
    EXPECT_EQ(fs::file_size(recorder.path()), 48u);
    // Just over 1000 ms, so that the loop cannot stop before the first second has ended.
    playRecorded(recorder, world, 1.001);
    const std::uintmax_t afterASecond = fs::file_size(recorder.path());
    EXPECT_GT(afterASecond, 48u);
    // As a game killed now leaves it: checked clean up to that second.
    CheckOutcome outcome = checkRecording(recorder.path(), "it");
    // The recorder still holds the file open here, with end not yet called; a recording without
    // its ending passes, and its line tells where it stops.
    EXPECT_EQ(outcome.status, 0) << outcome.line;
    EXPECT_NE(outcome.line.find("; cut off after second 1,"), std::string::npos) << outcome.line;

    playRecorded(recorder, world, 30);
    recorder.end(world);
    EXPECT_FALSE(recorder.recording()) << "closed";
    outcome = checkRecording(recorder.path(), "it");
    EXPECT_EQ(outcome.status, 0) << outcome.line;
    // With end called, the same check no longer reports a cut, which tells a finished recording
    // from an interrupted one.
    EXPECT_EQ(outcome.line.find("cut off"), std::string::npos) << outcome.line;
    EXPECT_EQ(errors.str(), "");
}

TEST(Recorder, NamesEachRecordingByWhenItsPlayThroughBeganEvenTwoInOneSecond) {
    const ScratchFolder folder("replays");
    std::ostringstream errors;
    const std::time_t began = 1797000000;
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        // Each recorder is gone by the next round, yet its file remains, so the same start time
        // must yield a new name: plain, then -2, then -3.
        Recorder recorder;
        recorder.begin(folder.path, headerAt(began), errors);
        paths.push_back(fs::path(recorder.path()).filename().string());
    }
    const std::string name = recordingName(began, 1);
    EXPECT_TRUE(isRecordingName(name)) << name;
    EXPECT_EQ(paths,
              (std::vector<std::string>{name, recordingName(began, 2), recordingName(began, 3)}));
    // Length alone is compared, so no particular date is pinned: 19 characters of date and time
    // plus 7 of ".replay" make 26.
    EXPECT_EQ(name.size(), std::string("2026-12-17_14-03-22.replay").size());
    EXPECT_EQ(recordingName(began, 2), name.substr(0, 19) + "-2.replay");
    EXPECT_EQ(errors.str(), "");
}

TEST(Recorder, KeepsTheNewestTwentyAndTheBestScoredAndTouchesNothingElse) {
    const ScratchFolder folder("replays");
    std::ostringstream errors;
    // Twenty-four play-throughs a minute apart, the third scoring best.
    std::vector<std::string> made;
    for (int i = 0; i < 24; ++i) {
        Recorder recorder;
        recorder.begin(folder.path, headerAt(1797000000 + 60 * i), errors);
        World world(gameShapes(), 9);
        world.step(1000.0, {});
        // Set between the world's step and the recorder's, so that the recorder is handed a world
        // already holding this score.
        world.score = i == 2 ? 99999 : i;
        recorder.step(1000.0, {}, world);
        recorder.end(world);
        made.push_back(fs::path(recorder.path()).filename().string());
    }
    // What is not a recording of the game's own stays, whatever its name.
    for (const char* stranger : {"notes.txt", "2026-01-01_00-00-00.replay.bak",
                                 "2026-01-01_00-00-00-x.replay", "bug-report.replay"}) {
        std::ofstream(folder.path + "/" + stranger) << "mine\n";
    }
    // Shaped like a recording's name and sorting before all the others, but a folder: pruning by
    // name alone would take it first.
    fs::create_directory(folder.path + "/0000-00-00_00-00-00.replay");
    // The twenty-fifth prunes.
    Recorder last;
    last.begin(folder.path, headerAt(1797000000 + 60 * 24), errors);
    made.push_back(fs::path(last.path()).filename().string());

    // Of 25 names, indexes 5 to 24 are the newest twenty; index 2 is added for its score, so 0, 1,
    // 3 and 4 must be gone.
    std::vector<std::string> expected(made.end() - 20, made.end());
    expected.push_back(made[2]);
    for (const char* stranger :
         {"notes.txt", "2026-01-01_00-00-00.replay.bak", "2026-01-01_00-00-00-x.replay",
          "bug-report.replay", "0000-00-00_00-00-00.replay", "scores", "scores.lock"}) {
        expected.push_back(stranger);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path), expected);
    EXPECT_EQ(errors.str(), "");
}

TEST(Recorder, APruneReadsOnlyTheRecordingsThatChangedSinceTheScoresWereKept) {
    const ScratchFolder folder("replays");
    std::ostringstream errors;
    // Twenty-one play-throughs a minute apart, the first scoring best; the twenty-second prunes,
    // and keeps what it read.
    int minute = 0;
    // Each call begins a minute after the last, so the recording made first stays the oldest and
    // soon survives by its score alone.
    const auto record = [&](std::int32_t score) {
        Recorder recorder;
        recorder.begin(folder.path, headerAt(1797000000 + 60 * minute++), errors);
        World world(gameShapes(), 9);
        world.step(1000.0, {});
        world.score = score;
        recorder.step(1000.0, {}, world);
        recorder.end(world);
        return recorder.path();
    };
    const std::string best = record(99999);
    // With the best that makes 22: the last begin finds two beyond the newest twenty, keeps the
    // best and drops the other.
    for (int i = 0; i < 21; ++i) {
        record(i);
    }
    ASSERT_TRUE(fs::exists(best));
    const RecordingScores kept = parseRecordingScores(readFile(folder.path + "/scores")).value();
    EXPECT_EQ(kept.at(fs::path(best).filename().string()).score, 99999);

    // The best's bytes changed behind the game's back, its size not: it is not read again, and
    // stays the best.
    const std::uintmax_t size = fs::file_size(best);
    // These bytes hold no score, so the file can survive the next prune only through the score
    // kept for it.
    ASSERT_TRUE(writeFile(best, std::string(size, 'x')));
    record(1);
    EXPECT_TRUE(fs::exists(best)) << "read again, though its size was as kept";
    // Its size changed too: read again, it holds no score, and goes.
    ASSERT_TRUE(writeFile(best, std::string(size + 1, 'x')));
    record(2);
    EXPECT_FALSE(fs::exists(best)) << "not read again, though its size changed";
    EXPECT_EQ(errors.str(), "");

    // Damaged scores cost one line, and the prune reads everything again.
    ASSERT_TRUE(writeFile(folder.path + "/scores", "not scores\n"));
    // Nothing had been reported up to here, so whatever the errors now hold comes from this one
    // call.
    record(3);
    EXPECT_TRUE(saidOneLineOrNothing(errors.str(), true,
                                     "zymora: ignoring the recordings' scores in " + folder.path +
                                         "/scores: "));
}

TEST(RecordingScores, ReadBackAsWrittenAndRefuseWhatIsNotTheirs) {
    // The second number may be absent or negative, and both must survive the round trip.
    const RecordingScores scores{{"2026-12-17_14-03-22.replay", {5321, 4210}},
                                 {"2026-12-17_14-03-22-2.replay", {12, std::nullopt}},
                                 {"2026-12-17_14-04-00.replay", {7, -40}}};
    EXPECT_EQ(parseRecordingScores(recordingScoresText(scores)), scores);
    // Empty text is a valid, empty set of scores, unlike damaged text, which gives no value at
    // all.
    EXPECT_EQ(parseRecordingScores(""), RecordingScores());
    // In turn: a number missing, one too many, a name that is no recording's, a word for a number,
    // a number beyond 32 bits, and a letter trailing a number.
    for (const char* damaged :
         {"2026-12-17_14-03-22.replay 5321\n", "2026-12-17_14-03-22.replay 5321 4210 9\n",
          "notes.txt 1 2\n", "2026-12-17_14-03-22.replay x 2\n",
          "2026-12-17_14-03-22.replay 5 99999999999\n", "2026-12-17_14-03-22.replay 5 4x\n"}) {
        EXPECT_EQ(parseRecordingScores(damaged), std::nullopt) << damaged;
    }
}

TEST(Recorder, AFolderThatCannotBeWrittenCostsOneLineAndThePlayThroughGoesOnUnrecorded) {
    const ScratchFile blocker("not-a-folder");
    std::ofstream(blocker.path) << "a file where the folder should be\n";
    std::ostringstream errors;
    Recorder recorder;
    recorder.begin(blocker.path + "/replays", headerAt(1797000000), errors);
    EXPECT_FALSE(recorder.recording());
    World world(gameShapes(), 9);
    world.step(1500.0, {});
    // Step and end must be harmless on a recorder that failed to begin, and add nothing to the one
    // line counted below.
    recorder.step(1500.0, {}, world);
    recorder.end(world);
    const std::string said = errors.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("zymora: cannot keep recordings in " + blocker.path + "/replays: ", 0), 0u)
        << said;
}

TEST(ReplayFolder, LiesInTheStateFolderAndOnlyTheGamesOwnNamesAreRecordings) {
    const ScratchHome home;
    EXPECT_EQ(replaysFolder(), home.stateFolder() + "/replays");
    // The accepted shape is strict: two-digit fields, an underscore between date and time, an
    // optional dash with at least one digit, and nothing after ".replay".
    const struct {
        const char* name;
        bool recording;
    } names[] = {
        {"2026-12-17_14-03-22.replay", true},
        {"2026-12-17_14-03-22-2.replay", true},
        {"2026-12-17_14-03-22-12345.replay", true},
        {"2026-12-17_14-03-22-.replay", false},
        {"2026-12-17_14-03-22.replay.tmp", false},
        {"2026-12-17 14-03-22.replay", false},
        {"2026-12-17_14-03-2.replay", false},
        {"x026-12-17_14-03-22.replay", false},
        {"replay", false},
        {".replay", false},
    };
    for (const auto& n : names) {
        EXPECT_EQ(isRecordingName(n.name), n.recording) << n.name;
    }
}

} // namespace
