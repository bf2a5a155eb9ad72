// A recording played back in the game's window: its frames, not the player's; nothing kept,
// nothing recorded; at its end the world stands still under its last picture.
#include "app/Game.hpp"
#include "replay/Check.hpp"
#include "replay/Recording.hpp"
#include "replay/ReplayFolder.hpp"
#include "storage/XdgFolders.hpp"
#include "support/Files.hpp"
#include "support/WindowEvents.hpp"
#include "world/Digest.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

const std::string division = ZYMORA_ROOT "/tests/replays/division.replay";

// Counts by file name only. With the error code passed in, a folder that cannot be opened gives an
// empty range, so the count is zero and nothing is thrown.
std::size_t recordingsKept() {
    std::size_t count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*replaysFolder(), error)) {
        count += isRecordingName(entry.path().filename().string());
    }
    return count;
}

TEST(Playback, StepsTheRecordedFramesTakesNoCommandAndEndsStandingStill) {
    const std::size_t keptBefore = recordingsKept();
    Game game(PlayThroughOptions{std::nullopt, division, std::nullopt});
    ASSERT_TRUE(game.start());
    // Without this, a frame limit would make SFML sleep in each display() and the test would wait
    // out the frames.
    game.desktop().window().setFramerateLimit(0);
    EXPECT_EQ(game.overlays().shown(), Overlay::None) << "no guide over a play-back";
    EXPECT_EQ(game.world().timeMs, 0.0);

    // The recording's frames, whatever time the loop gives, and the player's clicks are nothing.
    RecordingReader recording(division);
    // The yardstick: a second world with the same shapes and the recording's seed, stepped by hand
    // with each recorded frame beside the game.
    World alike(game.world().shapes, recording.header().seed);
    int frames = 0;
    while (const std::optional<Record> record = recording.next()) {
        // Records of other kinds step neither world, so the two stay level.
        if (const auto* frame = std::get_if<RecordedFrame>(&*record)) {
            sf::Mouse::setPosition({300, 300}, game.desktop().window());
            game.handleEvent(windowEvent::press(sf::Mouse::Left, {300, 300}));
            game.handleEvent(windowEvent::press(sf::Mouse::Right, {300, 300}));
            EXPECT_TRUE(game.steps().pending().empty());
            // The 33 ms must have no effect. Had the game stepped by it, its digest would part
            // from the other world's at the first frame recorded with another length.
            game.frame(33.0);
            alike.step(frame->ms, frame->commands);
            // An assertion, not an expectation: once the worlds differ, each later frame would
            // most likely fail too and bury the first one.
            ASSERT_EQ(digestOf(game.world()), digestOf(alike)) << "frame " << frames;
            ++frames;
        }
    }
    // A recording that yielded no frames would pass the loop with nothing compared.
    ASSERT_GT(frames, 100);
    // The last recorded frame has been stepped, but the game finds the end only when it is asked
    // for one more.
    EXPECT_FALSE(game.worldStandsStill());
    game.frame(33.0); // the recording has ended: the picture stays
    EXPECT_TRUE(game.steps().over());
    EXPECT_TRUE(game.worldStandsStill());
    const std::uint64_t atTheEnd = digestOf(game.world());
    for (int i = 0; i < 10; ++i) {
        game.frame(33.0);
    }
    EXPECT_EQ(digestOf(game.world()), atTheEnd);
    EXPECT_TRUE(game.desktop().window().isOpen());

    game.desktop().window().close();
    // Read before finish(), so that the comparison below shows that ending the play-back left the
    // player's best score alone.
    const std::string bestFile = *gameDataFolder() + "/best-score";
    const std::string bestBefore = readFile(bestFile);
    EXPECT_EQ(game.finish(), Outcome::Quit);
    EXPECT_EQ(recordingsKept(), keptBefore) << "a play-back was recorded";
    EXPECT_FALSE(game.score().kept()) << "a play-back's score was kept";
    EXPECT_EQ(readFile(bestFile), bestBefore);
}

TEST(Playback, APlayThroughIsRecordedAndItsRecordingChecksClean) {
    // The folder may hold recordings from earlier runs, so the new one is found as the path that
    // was not there before.
    std::set<std::string> before;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*replaysFolder(), error)) {
        before.insert(entry.path().string());
    }
    {
        PlayThroughOptions options;
        // A seed of the test's own choosing can be looked for in the recording's header.
        options.seed = 1234;
        Game game(options);
        ASSERT_TRUE(game.start());
        game.desktop().window().setFramerateLimit(0);
        for (int i = 0; i < 100; ++i) {
            game.frame(17.0);
        }
        game.desktop().window().close();
        game.finish();
    }
    // The game has gone out of scope by now, so its destructor has run before the folder is listed
    // again.
    std::vector<std::string> made;
    for (const auto& entry : fs::directory_iterator(*replaysFolder(), error)) {
        if (before.count(entry.path().string()) == 0) {
            made.push_back(entry.path().string());
        }
    }
    // Exactly one, which also makes made[0] below valid.
    ASSERT_EQ(made.size(), 1u) << "not one new recording";
    const std::string path = made[0];
    EXPECT_TRUE(isRecordingName(fs::path(path).filename().string())) << path;
    RecordingReader reader(path);
    ASSERT_TRUE(reader.ok()) << reader.problem();
    EXPECT_EQ(reader.header().seed, 1234u);
    int frames = 0;
    while (const std::optional<Record> record = reader.next()) {
        // Adds one for a frame and nothing for other records.
        frames += std::holds_alternative<RecordedFrame>(*record);
    }
    EXPECT_EQ(frames, 100);
    // Asked only after next() has come back empty, when the whole recording has been read.
    EXPECT_TRUE(reader.finished());
    const CheckOutcome checked = checkRecording(path, "it");
    EXPECT_EQ(checked.status, 0) << checked.line;
    // rfind from position 0 tests for a prefix, leaving the rest of the line open. The time is 100
    // frames of 17 ms: 1700 ms, or 1.700 s.
    EXPECT_EQ(checked.line.rfind("it: 100 frames, 1.700 s of world time, ", 0), 0u) << checked.line;
}

TEST(Playback, ARecordingThatCannotBePlayedBackFailsTheSetUp) {
    // One path is a file that is no recording, the other names nothing at all. For both, run()
    // must return at once with the failure instead of playing.
    const std::string notARecording = ZYMORA_ROOT "/README.md";
    for (const std::string& path : {notARecording, notARecording + ".gone"}) {
        Game game(PlayThroughOptions{std::nullopt, path, std::nullopt});
        EXPECT_EQ(game.run(), Outcome::SetupFailed) << path;
    }
}

} // namespace
