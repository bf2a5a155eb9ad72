// The game stops while the player is away: the X server moves the keyboard focus to another
// window, as a window manager does when the player switches, minimises or leaves the workspace.
#include "support/WorldFixture.hpp"
#include "ui/Hud.hpp"

#include <SFML/System/Clock.hpp>
#include <X11/Xlib.h>

#include <filesystem>
#include <vector>

namespace {

// Everything that time drives, to compare before and after frames.
struct WorldClockState {
    double atp;
    std::int32_t score;
    std::vector<sf::Vector2f> cellCorners;
    std::vector<double> cellLives;
    std::vector<double> countdowns;
    std::vector<double> messageTimes;
    std::vector<double> divisionTimes;
    std::int32_t bossLife;
    std::size_t nutrients;

    bool operator==(const WorldClockState& o) const {
        return atp == o.atp && score == o.score && cellCorners == o.cellCorners &&
               cellLives == o.cellLives && countdowns == o.countdowns &&
               messageTimes == o.messageTimes && divisionTimes == o.divisionTimes &&
               bossLife == o.bossLife && nutrients == o.nutrients;
    }
};

WorldClockState stateOf(const Game& game) {
    WorldClockState state{game.atp,        game.score,           {}, {}, {}, {}, {},
                          game.boss->life, game.nutrients.size()};
    for (const auto& cell : game.cells) {
        state.cellCorners.push_back(cell->getPosition());
        state.cellLives.push_back(cell->life);
    }
    state.countdowns = {game.glucose1Countdown, game.glucose2Countdown, game.glucose3Countdown,
                        game.lipid1Countdown};
    for (const TimedText& message : game.messages) {
        state.messageTimes.push_back(message.remaining);
    }
    for (const Animation& division : game.divisions) {
        state.divisionTimes.push_back(division.elapsed + 1000.0 * division.current);
    }
    return state;
}

// A second client of the X server with a window of its own, to take the focus from the game.
class OtherClient {
  public:
    OtherClient() : display(XOpenDisplay(nullptr)) {
        if (!display) {
            return;
        }
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~OtherClient() {
        if (display) {
            // Back to the focus an X server starts with, for the tests that follow.
            XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
            XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
    }

    // Moves the focus to the window and waits until the server has done it; true when it has.
    bool focus(Window target) {
        for (const sf::Clock waited; waited.getElapsedTime() < sf::seconds(5);) {
            XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
            XSync(display, False);
            Window focused = None;
            int revert = 0;
            XGetInputFocus(display, &focused, &revert);
            if (focused == target) {
                return true;
            }
            sf::sleep(sf::milliseconds(10)); // not viewable yet: the map is on its way
        }
        return false;
    }

    Display* display;
    Window window = 0;
};

class PauseTest : public WorldTest {
  protected:
    // A busy world: travelling cells, one of them dividing, a message showing, the boss hurt.
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_NE(other.display, nullptr);
        for (int i = 0; i < 20; ++i) {
            sendCornerTo(cellAt(clearX + 10.f * i, clearY), 1200, 700);
        }
        cellAt(clearX, 600).dividing = true;
        showNotEnoughAtp(game);
        game.boss->touchingCells = 20;
        runFrames(3);
        ASSERT_FALSE(game.divisions.empty());
        ASSERT_FALSE(game.paused) << "paused before the focus moved";
    }

    Window gameWindow() { return static_cast<Window>(game.window.getSystemHandle()); }

    // Moves the focus and runs a quarter second of frames: longer than the game gives a loss of
    // focus to come back. A round trip on the game's own connection brings the events in first,
    // since the server sent them before it answers.
    void moveFocusTo(Window target) {
        ASSERT_TRUE(other.focus(target)) << "the X server did not move the focus";
        (void)sf::Mouse::getPosition(game.window);
        runFrames(16);
    }

    OtherClient other;
};

TEST_F(PauseTest, LosingTheFocusStopsEverythingTimeDrivesUntilALeftClickThatDoesNothingElse) {
    moveFocusTo(gameWindow());
    ASSERT_FALSE(game.paused) << "gaining the focus paused the game";
    moveFocusTo(other.window);
    ASSERT_TRUE(game.paused) << "the game did not pause when it lost the focus";

    const WorldClockState paused = stateOf(game);
    runFrames(60, 16.0);
    runFrames(4, 250.0);
    EXPECT_TRUE(stateOf(game) == paused) << "something moved on while paused";
    namespace fs = std::filesystem;
    fs::create_directories(ZYMORA_SCREENSHOTS);
    lastFrame().saveToFile(std::string(ZYMORA_SCREENSHOTS) + "/pause-veil.png");

    // The focus comes back: still paused, until a left click.
    moveFocusTo(gameWindow());
    runFrames(60);
    EXPECT_TRUE(game.paused);
    EXPECT_TRUE(stateOf(game) == paused) << "something moved on once the focus was back";

    // The click lands on a resting cell: it neither selects it nor orders anything.
    Cell& resting = cellAt(300, 650);
    const double atpBefore = game.atp;
    leftPress(300 + 34, 650 + 36);
    EXPECT_FALSE(game.paused);
    EXPECT_FALSE(resting.selected);
    EXPECT_FALSE(game.inMenu);
    EXPECT_EQ(game.atp, atpBefore);

    runFrames(10);
    EXPECT_GT(game.score, paused.score) << "the world did not go on after the click";
    EXPECT_LT(game.atp, paused.atp);
}

TEST_F(PauseTest, TheVeilLiesOverTheWholeFrameAndSaysWhatToDo) {
    const sf::Image running = lastFrame();
    moveFocusTo(other.window);
    ASSERT_TRUE(game.paused);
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
    int brightInTheMiddle = 0;
    for (unsigned y = 300; y < 450; ++y) {
        for (unsigned x = 480; x < 890; ++x) {
            const sf::Color c = veiled.getPixel(x, y);
            brightInTheMiddle += c.r > 200 && c.g > 200 && c.b > 200;
        }
    }
    EXPECT_GT(brightInTheMiddle, 1000) << "no \"Paused\" in the middle";
    EXPECT_EQ(game.hud.paused.getString(), "Paused");
    EXPECT_EQ(game.hud.pausedHint.getString(), "Click to play on");
}

} // namespace
