// The game stops while the player is away: the X server moves the keyboard focus to another
// window, as a window manager does when the player switches, minimises or leaves the workspace.
#include "app/FrameClock.hpp"
#include "support/GameFixture.hpp"
#include "support/GameUnderTest.hpp"
#include "support/OtherClient.hpp"
#include "support/ScreenReading.hpp"
#include "support/WorldClockState.hpp"

#include <SFML/System/Clock.hpp>

#include <filesystem>
#include <vector>

namespace {

class PauseTest : public LiveGame {
  protected:
    // A busy world: travelling cells, one of them dividing, a message showing, the boss hurt.
    void SetUp() override {
        LiveGame::SetUp();
        ASSERT_TRUE(other.connected());
        for (int i = 0; i < 20; ++i) {
            sendCornerTo(cellAt(clearX + 10.f * i, clearY), 1200, 700);
        }
        cellAt(clearX, 600).dividing = true;
        game.screen().messages.shown.emplace_back(game.screen().looks.hud.message, 1500.0);
        world().boss.touchingCells = 20;
        runFrames(3);
        ASSERT_FALSE(world().divisions.empty());
        ASSERT_EQ(game.overlays().shown(), Overlay::None) << "paused before the focus moved";
    }

    unsigned long gameWindow() { return game.desktop().window().getSystemHandle(); }

    // Moves the focus and runs a quarter second of frames: longer than the game gives a loss of
    // focus to come back. A round trip on the game's own connection brings the events in first,
    // since the server sent them before it answers.
    void moveFocusTo(unsigned long target) {
        ASSERT_TRUE(other.focus(target)) << "the X server did not move the focus";
        (void)sf::Mouse::getPosition(game.desktop().window());
        runFrames(16);
    }

    bool paused() const { return game.overlays().shown() == Overlay::Paused; }

    OtherClient other;
};

TEST_F(PauseTest, LosingTheFocusStopsEverythingTimeDrivesUntilALeftClickThatDoesNothingElse) {
    moveFocusTo(gameWindow());
    ASSERT_FALSE(paused()) << "gaining the focus paused the game";
    moveFocusTo(other.window);
    ASSERT_TRUE(paused()) << "the game did not pause when it lost the focus";

    const WorldClockState atThePause = worldClockStateOf(game);
    runFrames(60, 16.0);
    runFrames(4, 250.0);
    EXPECT_TRUE(worldClockStateOf(game) == atThePause) << "something moved on while paused";
    namespace fs = std::filesystem;
    fs::create_directories(screenshotsDir());
    lastFrame().saveToFile(screenshotsDir() + "/pause-veil.png");

    // The focus comes back: still paused, until a left click.
    moveFocusTo(gameWindow());
    runFrames(60);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(worldClockStateOf(game) == atThePause)
        << "something moved on once the focus was back";

    // The click lands on a resting cell: it neither selects it nor orders anything.
    Cell& resting = cellAt(300, 650);
    const double atpBefore = world().atp;
    leftPress(300 + 34, 650 + 36);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(game.steps().pending().empty()) << "the resuming click was also a command";
    runFrames(1, 0.0);
    EXPECT_FALSE(resting.selected);
    EXPECT_FALSE(world().menu.open);
    EXPECT_EQ(world().atp, atpBefore);

    runFrames(10);
    EXPECT_GT(world().score, atThePause.score) << "the world did not go on after the click";
    EXPECT_LT(world().atp, atThePause.atp);
}

TEST_F(PauseTest, PausedTheLoopRestsAndTheRestIsNoFrameTime) {
    moveFocusTo(other.window);
    ASSERT_TRUE(paused());
    const WorldClockState atThePause = worldClockStateOf(game);

    // The window resized, as a window manager does: a turn of the loop takes the event in its
    // rest and hands it on, and no time passes.
    game.desktop().window().setSize({1000, 700});
    sf::Clock frameClock;
    double frameTime = 16.0;
    for (const sf::Clock waited; game.desktop().fittedSize() != sf::Vector2u(1000, 700) &&
                                 waited.getElapsedTime() < sf::seconds(5);) {
        frameTime = game.runOneTurn(frameTime, frameClock);
    }
    EXPECT_EQ(game.desktop().fittedSize(), sf::Vector2u(1000, 700)) << "no turn handled the resize";

    // With nothing to show, a turn rests for most of a second; the next frame's time is what
    // came after the rest, not the rest.
    double longestTurnMs = 0, frameTimeAfterIt = 0;
    for (int turn = 0; turn < 5 && longestTurnMs < 500; ++turn) {
        const sf::Clock took;
        frameTime = game.runOneTurn(frameTime, frameClock);
        if (took.getElapsedTime().asMilliseconds() > longestTurnMs) {
            longestTurnMs = took.getElapsedTime().asMilliseconds();
            frameTimeAfterIt = frameTime;
        }
    }
    ASSERT_GE(longestTurnMs, 500) << "no turn rested";
    // Counted, the rest would make the longest frame the world takes.
    EXPECT_LT(frameTimeAfterIt, longestFrameMs)
        << "a rest of " << longestTurnMs << " ms counted as play";
    EXPECT_TRUE(paused());
    EXPECT_TRUE(worldClockStateOf(game) == atThePause) << "time passed while the loop rested";

    // Back at play, the world moves on by the frames' own times: the turn that takes the click
    // by no more than the loop measured after its rest, the next by its own.
    leftPress(683, 700);
    const double before = world().timeMs;
    const double measured = frameTime;
    frameTime = game.runOneTurn(measured, frameClock);
    const double resumed = world().timeMs;
    EXPECT_LE(resumed - before, measured) << "the rest counted as play";
    const double next = frameTime;
    game.runOneTurn(next, frameClock);
    EXPECT_EQ(world().timeMs, resumed + next);
}

TEST_F(PauseTest, ALossOfFocusShorterThanTheGraceDoesNotPause) {
    // As a window manager takes the keyboard for a moment while it maps or maximises a window:
    // away for five frames of 16 ms, 80 ms in all, then back.
    ASSERT_TRUE(other.focus(gameWindow()));
    runFrames(2);
    ASSERT_TRUE(other.focus(other.window));
    (void)sf::Mouse::getPosition(game.desktop().window()); // a round trip: the loss is in by now
    runFrames(5);
    ASSERT_FALSE(paused()) << "paused before the grace ran out";
    ASSERT_TRUE(other.focus(gameWindow()));
    (void)sf::Mouse::getPosition(game.desktop().window());
    runFrames(30);
    EXPECT_FALSE(paused()) << "a moment's loss of focus paused the game";
    // A second moment away starts the grace afresh: the first one is not counted on.
    ASSERT_TRUE(other.focus(other.window));
    (void)sf::Mouse::getPosition(game.desktop().window());
    runFrames(5);
    EXPECT_FALSE(paused()) << "the first loss was still counted";
    ASSERT_TRUE(other.focus(gameWindow()));
    (void)sf::Mouse::getPosition(game.desktop().window());
    runFrames(2);
}

TEST_F(PauseTest, TheVeilLiesOverTheWholeFrameAndSaysWhatToDo) {
    const sf::Image running = lastFrame();
    moveFocusTo(other.window);
    ASSERT_TRUE(paused());
    const sf::Image veiled = lastFrame();
    // Everything is darker under the veil, the HUD's ATP in its corner included, but the two
    // lines in the middle are brighter than anything the field had there.
    for (const sf::Vector2u pixel : {sf::Vector2u(5, 5), sf::Vector2u(20, 745),
                                     sf::Vector2u(1300, 20), sf::Vector2u(1360, 760)}) {
        const sf::Color before = running.getPixel(pixel.x, pixel.y);
        const sf::Color after = veiled.getPixel(pixel.x, pixel.y);
        EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b)
            << pixel.x << ',' << pixel.y;
    }
    EXPECT_TRUE(pauseVeilShows(veiled)) << "no \"Paused\" in the middle";
    EXPECT_FALSE(pauseVeilShows(running));
    EXPECT_EQ(game.screen().looks.hud.paused.getString(), "Paused");
    EXPECT_EQ(game.screen().looks.hud.pausedHint.getString(), "Click to play on");
}

} // namespace
