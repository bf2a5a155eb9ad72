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

#include <cstdlib>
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
    std::optional<unsigned long> window = startGameOn(desktop, screen, game, errors.path, home());
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    ASSERT_TRUE(waitForLookOn(screen, *window, [](const sf::Image& s) { return fitted(s); }));
    const sf::IntRect field = *fieldIn(screen.capture(*window));

    // Half a minute of play by real input: the first cell selected and sent right, the pointer
    // moved about, its menu opened and the cell divided; every frame seen, kept by its print.
    std::unordered_set<std::uint64_t> seen;
    const sf::Vector2i cell = onScreen(field, sf::Vector2f(knownField::cellMiddle()));
    const sf::Vector2i away = cell + sf::Vector2i(200, 0);
    const struct {
        float at; // seconds into the play
        sf::Vector2i point;
        int button; // 0 none: the pointer only moves
    } acts[] = {
        {2, cell, 1},
        {4, away, 0},
        {5, away, 1},
        {9, away + sf::Vector2i(0, 2), 3},
        {10, away + sf::Vector2i(50, 20), 0},
        {11, away + sf::Vector2i(50, 20), 1},
        {16, {683, 100}, 0},
        {20, {1000, 600}, 0},
    };
    std::size_t next = 0;
    for (const sf::Clock played; played.getElapsedTime() < sf::seconds(30);) {
        if (next < std::size(acts) && played.getElapsedTime().asSeconds() >= acts[next].at) {
            ASSERT_TRUE(screen.pointTo(*window, acts[next].point.x, acts[next].point.y));
            if (acts[next].button) {
                screen.click(acts[next].button);
            }
            ++next;
        }
        seen.insert(printOf(screen.capture(*window)));
    }
    screen.requestClose(*window);
    ASSERT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    std::cout << seen.size() << " frames seen in play\n";

    // Closed, it checks clean with no window: about thirty seconds of world time.
    const std::optional<std::string> recording = onlyRecordingIn(state.path);
    ASSERT_TRUE(recording.has_value()) << "no single recording in " << state.path;
    const Checked checked = checkRecordingBy(*recording);
    EXPECT_EQ(checked.status, 0) << checked.line;
    EXPECT_NE(checked.line.find(" s of world time"), std::string::npos) << checked.line;
    EXPECT_EQ(checked.line.find("cut off"), std::string::npos) << checked.line;
    // The same from the game these tests were built with: under the sanitizer build's tests, a
    // recording of its game checked by the Release build's.
    EXPECT_EQ(checkRecordingBy(*recording, ZYMORA_BUILD_DIR "/zymora").line, checked.line);

    // Played back in the window: watched until it has shown three frames the player saw, to the
    // pixel, or it has ended.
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
    int alike = 0, shots = 0;
    EXPECT_TRUE(waitUntil("three frames of the play-back as the player saw them", 60,
                          [&] {
                              ++shots;
                              alike += seen.count(printOf(screen.capture(*window))) > 0;
                              return alike >= 3;
                          }))
        << alike << " of " << shots << " frames of the play-back were seen in play";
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
    // Three seconds of world time on disk, read as the check reads the file it finds.
    std::optional<std::string> recording;
    ASSERT_TRUE(waitUntil("three seconds recorded", 30, [&] {
        recording = onlyRecordingIn(state.path);
        if (!recording) {
            return false;
        }
        const Checked checked = checkRecordingBy(*recording);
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

} // namespace
