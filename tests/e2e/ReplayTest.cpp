// Every play-through is recorded: the real game played by real X input under openbox, its
// recording checked with no window and played back in one, and a game killed mid-play. On the
// known field.
#include "support/BinaryFixture.hpp"
#include "support/Desktop.hpp"
#include "support/Recordings.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScreenReading.hpp"

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <unordered_set>

namespace {

// A fingerprint of a shot's every pixel: equal shots, equal prints.
std::uint64_t printOf(const sf::Image& shot) {
    std::uint64_t hash = 1469598103934665603ull;
    const sf::Uint8* pixels = shot.getPixelsPtr();
    for (std::size_t i = 0; i < std::size_t{shot.getSize().x} * shot.getSize().y * 4; ++i) {
        hash = (hash ^ pixels[i]) * 1099511628211ull;
    }
    return hash ^ (std::uint64_t{shot.getSize().x} << 32 | shot.getSize().y);
}

class Replayed : public ZymoraBinary {
  protected:
    void SetUp() override { markGuideSeen(config.path); }

    std::map<std::string, std::optional<std::string>> home() const {
        return {{"XDG_CONFIG_HOME", config.path}, {"XDG_STATE_HOME", state.path}};
    }

    const ScratchFolder config{"config"};
    const ScratchFolder state{"state"};
    const ScratchFile errors{"stderr"};
};

TEST_F(Replayed, APlayThroughChecksCleanAndPlaysBackShowingWhatThePlayerSaw) {
    const Desktop desktop(1920, 1080);
    ASSERT_TRUE(desktop.ready()) << "Xvfb and openbox did not come up";
    XSession screen(desktop);
    std::optional<GameProcess> game;
    const sf::Clock sinceStart;
    std::optional<unsigned long> window = startGameOn(desktop, screen, game, errors.path, home());
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    ASSERT_TRUE(waitForLookOn(screen, *window, [](const sf::Image& s) { return fitted(s); }));
    const sf::IntRect field = *fieldIn(screen.capture(*window));

    // Ten seconds of play by real input: the first cell selected and sent right, its menu opened
    // where it came to rest and the cell divided, the pointer moved about; every frame seen after
    // the order, kept by its print. Those frames show the cell away from where the seed put it: a
    // play-back that lost the player's commands shows none of them.
    std::unordered_set<std::uint64_t> seenAfterTheOrder;
    const sf::Vector2i cell = onScreen(field, sf::Vector2f(knownField::cellMiddle()));
    const sf::Vector2i away = cell + sf::Vector2i(200, 0);
    constexpr float playSeconds = 10;
    const sf::Clock played;
    bool ordered = false;
    // Looks until the play's clock reaches until, or what wants of a shot holds; whether it did.
    // A look a frame: the game shows one every 17 ms or so, and a look more often sees one twice.
    sf::Clock sinceLook;
    const auto playOn = [&](float until, auto wants) {
        while (played.getElapsedTime().asSeconds() < until) {
            const sf::Time frame = sf::milliseconds(15);
            if (sinceLook.getElapsedTime() < frame) {
                sf::sleep(frame - sinceLook.getElapsedTime());
            }
            sinceLook.restart();
            const sf::Image shot = screen.capture(*window);
            if (ordered) {
                seenAfterTheOrder.insert(printOf(shot));
            }
            if (wants(shot)) {
                return true;
            }
        }
        return false;
    };
    const auto nothing = [](const sf::Image&) { return false; };
    const auto act = [&](sf::Vector2i point, int button) {
        ASSERT_TRUE(screen.pointTo(*window, point.x, point.y));
        if (button) {
            screen.click(button);
        }
    };
    playOn(1, nothing);
    act(cell, 1);
    playOn(2, nothing);
    act(away, 0);
    playOn(2.5f, nothing);
    act(away, 1);
    ordered = true;
    // At rest where a loaded machine's long frames carried it: seen in two looks alike.
    std::optional<sf::IntRect> resting, lookBefore;
    const sf::Vector2i awayCorner = knownField::cellCorner + sf::Vector2i(200, 0);
    ASSERT_TRUE(playOn(playSeconds - 3, [&](const sf::Image& shot) {
        lookBefore = resting;
        resting = cellBodyAt(shot, field, awayCorner, 160);
        return resting && lookBefore && *resting == *lookBefore;
    })) << "the cell never came to rest";
    const sf::Vector2i restsAt(resting->left + resting->width / 2,
                               resting->top + resting->height / 2);
    act(restsAt, 3);
    playOn(played.getElapsedTime().asSeconds() + 0.5f, nothing);
    act(restsAt + sf::Vector2i(50, 18), 0); // the divide entry, lit
    playOn(played.getElapsedTime().asSeconds() + 0.5f, nothing);
    act(restsAt + sf::Vector2i(50, 18), 1);
    playOn(played.getElapsedTime().asSeconds() + 1, nothing);
    act({683, 100}, 0);
    playOn(playSeconds, nothing);
    screen.requestClose(*window);
    ASSERT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    const double ranSeconds = sinceStart.getElapsedTime().asSeconds();
    std::cout << seenAfterTheOrder.size() << " frames seen in play after the order\n";

    // Closed, it checks clean with no window: the world ran through the play (a frame's time is
    // bounded, and a slow capture can stretch one beyond it), at normal speed. Whether the
    // division came about depends on how soon a loaded machine showed the cell at rest; the
    // play-back below shows what did.
    const std::optional<std::string> recording = onlyRecordingIn(state.path);
    ASSERT_TRUE(recording.has_value()) << "no single recording in " << state.path;
    const Checked checked = checkRecordingBy(*recording);
    EXPECT_EQ(checked.status, 0) << checked.line;
    const std::optional<double> worldSeconds = worldSecondsIn(checked.line);
    ASSERT_TRUE(worldSeconds.has_value()) << checked.line;
    EXPECT_GE(*worldSeconds, 0.9 * playSeconds) << checked.line;
    EXPECT_LE(*worldSeconds, ranSeconds) << checked.line;
    EXPECT_NE(checked.line.find(" neither won nor lost, at normal speed"), std::string::npos)
        << checked.line;
    EXPECT_EQ(checked.line.find("cut off"), std::string::npos) << checked.line;
    // Under the sanitizer build's tests, the recording of its game checked by the Release
    // build's as well: the two builds play the same world.
    if (gameBinary() != ZYMORA_BUILD_DIR "/zymora") {
        EXPECT_EQ(checkRecordingBy(*recording, ZYMORA_BUILD_DIR "/zymora").line, checked.line);
    }

    // Played back in the window: watched until it has shown three distinct frames the player saw
    // after the order, to the pixel, or it has ended.
    window = startOn(screen, game, ZYMORA_ROOT, errors.path,
                     [&] {
                         auto environment = home();
                         for (const auto& [name, value] : desktop.environment()) {
                             environment[name] = value;
                         }
                         return environment;
                     }(),
                     gameBinary(), {"--replay", *recording});
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    std::unordered_set<std::uint64_t> alike;
    int shots = 0;
    EXPECT_TRUE(waitUntil("three frames of the play-back as the player saw them", 30,
                          [&] {
                              ++shots;
                              const std::uint64_t print = printOf(screen.capture(*window));
                              if (seenAfterTheOrder.count(print) > 0) {
                                  alike.insert(print);
                              }
                              return alike.size() >= 3;
                          }))
        << alike.size() << " distinct frames of " << shots
        << " shots of the play-back were seen in play after the order";
    screen.capture(*window).saveToFile(screenshotPath("replayed"));
    screen.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    EXPECT_EQ(onlyRecordingIn(state.path), recording) << "the play-back was recorded";
}

TEST_F(Replayed, AGameKilledMidPlayLeavesARecordingThatChecksCleanToItsLastWholeSecond) {
    std::optional<GameProcess> game;
    auto environment = home();
    const std::optional<unsigned long> window =
        startGame(game, ZYMORA_ROOT, errors.path, environment);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    // The cell sent on its way, so that there is more than the field to record.
    ASSERT_TRUE(x.pointTo(*window, knownField::cellMiddle().x, knownField::cellMiddle().y));
    x.click(1);
    ASSERT_TRUE(x.pointTo(*window, knownField::cellMiddle().x + 200, knownField::cellMiddle().y));
    x.click(1);
    // Three seconds of world time on disk, read as the check reads the file it finds; each look's
    // check bounded well inside the wait's.
    std::optional<std::string> recording;
    ASSERT_TRUE(waitUntil("three seconds recorded", 30, [&] {
        recording = onlyRecordingIn(state.path);
        if (!recording) {
            return false;
        }
        const Checked checked = checkRecordingBy(*recording, gameBinary(), 5);
        const std::size_t at = checked.line.find("cut off after second ");
        return checked.status == 0 && at != std::string::npos &&
               std::stoi(checked.line.substr(at + 21)) >= 3;
    }));
    ASSERT_EQ(kill(game->pid(), SIGKILL), 0);
    ASSERT_TRUE(
        waitUntil("the killed game to end", exitBoundSeconds, [&] { return !game->running(); }));

    const Checked checked = checkRecordingBy(*recording);
    EXPECT_EQ(checked.status, 0) << checked.line;
    const std::size_t at = checked.line.find("; cut off after second ");
    ASSERT_NE(at, std::string::npos) << checked.line;
    EXPECT_GE(std::stoi(checked.line.substr(at + 23)), 3) << checked.line;
}

TEST_F(Replayed, AGameKeepsTheTwentyNewestRecordingsAndTheBestAndNothingElseGoes) {
    // Twenty-four recordings from before, in the names the game gives: the oldest holds the best
    // score (the expiry recording's 6,294), the rest a short one's 199; and a file of the
    // player's own beside them.
    const std::string folder = state.path + "/zymora/replays";
    fs::create_directories(folder);
    const auto nameAt = [](int minute) {
        char name[40];
        std::snprintf(name, sizeof name, "2020-01-01_00-%02d-00.replay", minute);
        return std::string(name);
    };
    for (int minute = 0; minute < 24; ++minute) {
        fs::copy_file(ZYMORA_ROOT "/tests/replays/" +
                          std::string(minute == 0 ? "expiry.replay" : "division.replay"),
                      folder + "/" + nameAt(minute));
    }
    ASSERT_TRUE(writeFile(folder + "/notes.txt", "mine\n"));

    std::optional<GameProcess> game;
    const std::optional<unsigned long> window = startGame(game, ZYMORA_ROOT, errors.path, home());
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    x.requestClose(*window);
    ASSERT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);

    // The game's own and the 19 newest from before, the best, and the player's file; and the
    // scores the prune read, with the lock that kept them.
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.insert(entry.path().filename().string());
    }
    std::set<std::string> expected{nameAt(0), "notes.txt", "scores", "scores.lock"};
    for (int minute = 24 - 19; minute < 24; ++minute) {
        expected.insert(nameAt(minute));
    }
    std::size_t theGames = 0;
    for (const std::string& name : left) {
        theGames += expected.count(name) == 0 && name.rfind("2020-", 0) != 0;
    }
    EXPECT_EQ(theGames, 1u) << "the game's own recording";
    for (const std::string& name : expected) {
        EXPECT_EQ(left.count(name), 1u) << name << " went";
    }
    EXPECT_EQ(left.size(), expected.size() + 1);
}

} // namespace
