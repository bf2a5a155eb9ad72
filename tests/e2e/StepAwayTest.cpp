// The real binary when the player steps away: the window minimised and brought back under a real
// window manager, the process stopped as a suspend stops it, and the game killed while it keeps
// its score.
#include "support/BinaryFixture.hpp"
#include "support/Desktop.hpp"
#include "support/ScreenReading.hpp"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

bool fieldShows(const sf::Image& shot, const sf::Image& background) {
    return shot.getSize() == background.getSize() && shareMatching(shot, background) > 0.5;
}

class StepAway : public ZymoraBinary {
  protected:
    void SetUp() override {
        ZymoraBinary::SetUp();
        ASSERT_TRUE(background.loadFromFile(std::string(ZYMORA_ROOT) + "/img/bg.png"));
    }

    void minimiseAndComeBack(WindowManager manager);

    sf::Image background;
};

TEST_F(StepAway, MinimisedThePlayThroughWaitsAndAClickThatSelectsNothingBringsItBack) {
    for (const WindowManager manager : {WindowManager::Openbox, WindowManager::Mutter}) {
        minimiseAndComeBack(manager);
    }
}

void StepAway::minimiseAndComeBack(WindowManager manager) {
    SCOPED_TRACE(nameOf(manager));
    const Desktop desktop(1920, 1080, manager);
    ASSERT_TRUE(desktop.ready()) << nameOf(manager) << " did not come up";
    XSession screen(desktop);
    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    const std::optional<unsigned long> found = startGameOn(desktop, screen, game, errors.path);
    ASSERT_TRUE(found.has_value()) << readFile(errors.path);
    const unsigned long window = *found;
    const std::optional<sf::Image> playing = waitForLookOn(
        screen, window, [&](const sf::Image& s) { return fieldShows(s, background); });
    ASSERT_TRUE(playing.has_value()) << "waited for the field";
    // The world runs while the game has the focus the window manager gave it.
    ASSERT_TRUE(waitForLookOn(screen, window, [&](const sf::Image& s) {
        return !pauseVeilShows(s) && differingIn(s, *playing, 2) > 0;
    })) << "waited for a frame that differs from the first: the score at least moves on";
    const sf::IntRect wholeField(0, 0, 1366, 768);
    const std::optional<sf::IntRect> cell =
        cellBodyAt(*playing, wholeField, knownField::cellCorner);
    ASSERT_TRUE(cell.has_value()) << "no cell where the seed puts it";

    screen.minimize(window);
    ASSERT_TRUE(waitUntil("the window minimised", 5, [&] { return screen.minimised(window); }));
    // Away long enough for the game to pause: it rests, drawing next to nothing.
    ASSERT_TRUE(game->waitUntilResting(10)) << "waited for the game to pause and rest";
    screen.activate(window);
    // The window manager has given the window the focus back: what follows is the player's.
    ASSERT_TRUE(waitUntil("the window to have the focus", 10,
                          [&] { return screen.focusedWindow() == window; }));
    const std::optional<sf::Image> back = waitForLookOn(screen, window, pauseVeilShows);
    ASSERT_TRUE(back.has_value()) << "waited for the pause veil once the window was back";
    back->saveToFile(screenshotPath(std::string("step-away-paused-") + nameOf(manager)));

    // Paused, with the focus back: nothing moves, not even the score, over many frames.
    // A second over which the game ran on, resting: a stalled game would show nothing moving too.
    ASSERT_TRUE(game->waitUntilRanOn(1, 0.02, 10)) << "the game stalled";
    EXPECT_EQ(differingIn(screen.capture(window), *back, 2), 0)
        << "the world moved on while paused";

    // The click that resumes lands on the cell, and neither selects it nor orders it.
    const sf::Vector2i onCell = knownField::cellMiddle();
    const SelectionProbe selection = SelectionProbe::of(*playing, *cell);
    ASSERT_TRUE(screen.pointTo(window, onCell.x, onCell.y));
    screen.click(1);
    const std::optional<sf::Image> resumed = waitForLookOn(screen, window, [&](const sf::Image& s) {
        return !pauseVeilShows(s) && differingIn(s, *back, 2) > 0;
    });
    ASSERT_TRUE(resumed.has_value()) << "waited for the veil to go after the click";
    const std::optional<sf::Image> later = waitForLookOn(
        screen, window, [&](const sf::Image& s) { return differingIn(s, *resumed, 2) > 0; });
    ASSERT_TRUE(later.has_value()) << "waited for the world to move on";
    EXPECT_TRUE(selection.plainIn(*later)) << "the resuming click selected the cell";

    screen.requestClose(window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

TEST_F(StepAway, AProcessStoppedForFiveSecondsLosesNoMoreThanAQuarterSecondsUpkeep) {
    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    const std::optional<unsigned long> window = startGame(game, ZYMORA_ROOT, errors.path);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    ASSERT_GE(waitForField(*window, "stall-before"), 0.5);
    const auto atp = [&](const sf::Image& shot) { return atpShown(shot, {0, 0, 1366, 768}); };
    // The seconds the game runs outside the stall, between the two shots, cost upkeep too.
    const sf::Clock sinceBefore;
    const sf::Image before = x.capture(*window);
    ASSERT_EQ(kill(game->pid(), SIGSTOP), 0);
    const float runningBefore = sinceBefore.getElapsedTime().asSeconds();
    sf::sleep(sf::seconds(5)); // not a wait: the stall itself
    const sf::Clock sinceContinued;
    ASSERT_EQ(kill(game->pid(), SIGCONT), 0);
    const std::optional<sf::Image> after =
        waitForLook(*window, [&](const sf::Image& s) { return differingIn(s, before, 2) > 0; });
    ASSERT_TRUE(after.has_value()) << "waited for the game to draw again";
    const float running = runningBefore + sinceContinued.getElapsedTime().asSeconds();
    const std::optional<int> atpBefore = atp(before);
    ASSERT_TRUE(atpBefore.has_value());
    const std::optional<int> atpAfter = atp(*after);
    ASSERT_TRUE(atpAfter.has_value());
    // A quarter second of the cell's upkeep for the stall, the seconds it ran around it and one
    // for the truncated readings: without the cap the stall alone would cost five.
    EXPECT_LE(*atpBefore - *atpAfter, static_cast<int>(0.25f + running) + 1)
        << *atpBefore << " then " << *atpAfter << ", running " << running << " s besides";

    x.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

TEST_F(StepAway, TheRealGameKilledAsItKeepsItsScoreLeavesTheOldOrTheNewWhole) {
    const ScratchFolder data("kill-data");
    const std::string kept = data.path + "/zymora/best-score";
    // Each round starts from a best of 1, so that the game, closed, writes its score; killed a
    // moment after the close, it leaves the old or the new. The moment is bisected round by round
    // toward the write (before it: the old is left, so the next kill comes later), so that the
    // kills close in on the write and some land inside it.
    std::chrono::microseconds early(0), late(40000);
    int oldLeft = 0, newLeft = 0, insideTheWrite = 0;
    constexpr int rounds = 8;
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::create_directories(data.path + "/zymora");
        ASSERT_TRUE(writeFile(kept, "1\n"));
        const ScratchFile errors("stderr");
        std::optional<GameProcess> game;
        const std::optional<unsigned long> window =
            startGame(game, ZYMORA_ROOT, errors.path, {{"XDG_DATA_HOME", data.path}});
        ASSERT_TRUE(window.has_value()) << readFile(errors.path);
        ASSERT_GE(waitForField(*window, "kill-field"), 0.5);
        const std::chrono::microseconds after = (early + late) / 2;
        x.requestClose(*window);
        std::this_thread::sleep_for(after); // not a wait: the kill's moment, the test's variable
        kill(game->pid(), SIGKILL);
        ASSERT_TRUE(
            waitUntil("the killed game to end", exitBoundSeconds, [&] { return !game->running(); }))
            << "round " << round;
        insideTheWrite += std::filesystem::exists(kept + ".tmp");
        std::filesystem::remove(kept + ".tmp");
        const std::string text = readFile(kept);
        ASSERT_FALSE(text.empty()) << "round " << round << ": the kept score is gone";
        ASSERT_EQ(text.back(), '\n') << "round " << round << ": torn: " << text;
        ASSERT_EQ(text.find_first_not_of("0123456789\n"), std::string::npos) << text;
        if (text == "1\n") {
            ++oldLeft;
            early = after;
            // Until a kill has come after the write, the write may lie beyond the bracket: a
            // loaded machine can take longer than 40 ms to close.
            if (newLeft == 0) {
                late = std::max(late, 2 * after + std::chrono::microseconds(1000));
            }
        } else {
            ++newLeft;
            late = after;
        }
    }
    std::cout << oldLeft << " kills left the old score, " << newLeft << " the new, "
              << insideTheWrite << " fell inside the write; the write came " << early.count() << "-"
              << late.count() << " us after the close\n";
    // The kills fell on both sides of the write: they were where it happens.
    EXPECT_GT(oldLeft, 0);
    EXPECT_GT(newLeft, 0);
}

} // namespace
