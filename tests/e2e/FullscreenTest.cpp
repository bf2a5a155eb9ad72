// The real binary goes fullscreen as players expect of a desktop game, under openbox and under
// GNOME's mutter, on a laptop's screen and a common monitor: F11 and the button cover the monitor
// with the field fitted, Esc and F11 give the window back, and the next start opens as the window
// was left.
#include "support/BinaryFixture.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScreenReading.hpp"

#include <cmath>
#include <ostream>

namespace {

struct Screen {
    WindowManager manager;
    unsigned width, height;
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << nameOf(screen.manager) << ' ' << screen.width << 'x' << screen.height;
}

class Fullscreen : public ZymoraBinary, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        // Its own desktop: the fixture's connection to $DISPLAY is not needed.
        markGuideSeen(config.path);
        ASSERT_TRUE(boss.loadFromFile(std::string(ZYMORA_ROOT) + "/img/boss.png"));
    }

    // Starts the game on the desktop with this test's config folder; its window.
    std::optional<unsigned long> start(const Desktop& desktop, XSession& screen) {
        return startGameOn(desktop, screen, game, errors.path, {{"XDG_CONFIG_HOME", config.path}});
    }

    // Waits until the window stands as holds wants it and shows the field fitted at that size;
    // that shot.
    template <typename Holds>
    std::optional<sf::Image> waitForWindow(XSession& screen, unsigned long window, Holds holds) {
        return waitForLookOn(screen, window, [&](const sf::Image& shot) {
            const sf::IntRect geometry = screen.geometry(window);
            return holds(geometry) &&
                   shot.getSize() == sf::Vector2u(static_cast<unsigned>(geometry.width),
                                                  static_cast<unsigned>(geometry.height)) &&
                   fitted(shot);
        });
    }

    // The window covers the monitor, the field fitted in it keeps its shape (the boss as round
    // as in its image), and a click on the first cell selects it. On the known field the cell
    // stands clear of the boss and of the buttons.
    void expectCoveringAndPlayable(XSession& screen, unsigned long window, const char* how) {
        SCOPED_TRACE(how);
        const Screen monitor = GetParam();
        const sf::IntRect whole(0, 0, static_cast<int>(monitor.width),
                                static_cast<int>(monitor.height));
        const std::optional<sf::Image> shot =
            waitForWindow(screen, window, [&](const sf::IntRect& g) { return g == whole; });
        ASSERT_TRUE(shot.has_value())
            << "waited for the window to cover the monitor; it stands at "
            << screen.geometry(window).left << ',' << screen.geometry(window).top << ", "
            << screen.geometry(window).width << 'x' << screen.geometry(window).height;
        const sf::IntRect field = *fieldIn(*shot);
        EXPECT_TRUE(bossKeepsItsShape(*shot, field, boss));

        // The known field's first cell: where the seed puts it, or where the last of these checks
        // sent it, a step at most (a quarter second's step on a loaded machine) past that.
        const std::optional<sf::IntRect> cell =
            cellBodyAt(*shot, field, knownField::cellCorner, 160);
        ASSERT_TRUE(cell.has_value()) << "no cell near where the seed puts it";
        const SelectionProbe selection = SelectionProbe::of(*shot, *cell);
        const sf::Vector2i onCell = selection.middle();
        ASSERT_TRUE(screen.pointTo(window, onCell.x, onCell.y));
        screen.click(1);
        const std::optional<sf::Image> selected =
            waitForLookOn(screen, window, [&](const auto& s) { return selection.selectedIn(s); });
        if (!selected) {
            screen.capture(window).saveToFile(screenshotPath("fullscreen-not-selected"));
        }
        ASSERT_TRUE(selected.has_value())
            << "waited for the cell's selected look after a click at " << onCell.x << ','
            << onCell.y << " (build/*/screenshots/fullscreen-not-selected.png)";
        selected->saveToFile(screenshotPath(std::string("fullscreen-") + nameOf(monitor.manager) +
                                            "-" + std::to_string(monitor.width) + "x" +
                                            std::to_string(monitor.height)));
        // A click on it again sends it where it stands, and it lets go of the selection as it
        // arrives, as it was before. A few pixels off where it was clicked: a cell ordered to the
        // very spot it stands on never sets out, so it never arrives.
        ASSERT_TRUE(screen.pointTo(window, onCell.x + 4, onCell.y));
        screen.click(1);
        const bool letGo = waitForLookOn(screen, window, [&](const auto& s) {
                               return selection.plainIn(s);
                           }).has_value();
        if (!letGo) {
            const sf::Image still = screen.capture(window);
            still.saveToFile(screenshotPath("fullscreen-not-let-go"));
            ADD_FAILURE() << "waited for the cell to let go of the selection after a click at "
                          << onCell.x + 4 << ',' << onCell.y
                          << (pauseVeilShowsIn(still, field) ? "; the game had paused" : "")
                          << " (build/*/screenshots/fullscreen-not-let-go.png)";
        }
    }

    // Waits until the window stands at size, out of fullscreen.
    bool backTo(XSession& screen, unsigned long window, sf::Vector2i size) {
        return waitForWindow(
                   screen, window,
                   [&](const sf::IntRect& g) { return g.width == size.x && g.height == size.y; })
            .has_value();
    }

    void closeAndExpectExitZero(XSession& screen, unsigned long window) {
        screen.requestClose(window);
        EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    }

    const ScratchFolder config{"config"};
    const ScratchFile errors{"stderr"};
    std::optional<GameProcess> game;
    sf::Image boss;
};

TEST_P(Fullscreen, F11AndTheButtonCoverTheMonitorEscAndF11GiveTheWindowBackAndItReopensAsLeft) {
    const Screen monitor = GetParam();
    const Desktop desktop(monitor.width, monitor.height, monitor.manager);
    ASSERT_TRUE(desktop.ready()) << nameOf(monitor.manager) << " did not come up";
    XSession screen(desktop);
    ASSERT_TRUE(screen.connected());
    std::optional<unsigned long> window = start(desktop, screen);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    // The size the window manager gave the new window, the field drawn fitted in it.
    const std::optional<sf::Image> first =
        waitForWindow(screen, *window, [](const sf::IntRect&) { return true; });
    ASSERT_TRUE(first.has_value()) << "waited for the field";
    const sf::IntRect opened = screen.geometry(*window);
    const sf::Vector2i size(opened.width, opened.height);
    std::cout << monitor << ": opened at " << opened.left << ',' << opened.top << ", " << size.x
              << 'x' << size.y << '\n';

    screen.key("F11");
    expectCoveringAndPlayable(screen, *window, "after F11");
    screen.key("F11");
    EXPECT_TRUE(backTo(screen, *window, size)) << "F11 did not give the window back";

    const sf::IntRect field = *fieldIn(screen.capture(*window));
    const sf::Vector2i button = cornerButtonMiddle(field, 2);
    ASSERT_TRUE(screen.pointTo(*window, button.x, button.y));
    screen.click(1);
    expectCoveringAndPlayable(screen, *window, "after the button");
    screen.key("Escape");
    EXPECT_TRUE(backTo(screen, *window, size)) << "Esc did not give the window back";

    // Closed while fullscreen, the next start opens fullscreen; Esc leaves it. Covering the
    // whole monitor, not just its width: a maximised window is as wide.
    screen.key("F11");
    const sf::IntRect whole(0, 0, static_cast<int>(monitor.width),
                            static_cast<int>(monitor.height));
    ASSERT_TRUE(waitForWindow(screen, *window, [&](const sf::IntRect& g) { return g == whole; }))
        << "waited for the window to cover the monitor";
    closeAndExpectExitZero(screen, *window);
    EXPECT_NE(readFile(config.path + "/zymora/window").find(" fullscreen\n"), std::string::npos)
        << readFile(config.path + "/zymora/window");
    window = start(desktop, screen);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    expectCoveringAndPlayable(screen, *window, "opened as it was left");
    // Back to a window: as the game asked for it, or maximised by a window manager that
    // maximises windows as large as this one (mutter).
    screen.key("Escape");
    EXPECT_TRUE(waitForWindow(screen, *window, [&](const sf::IntRect& g) { return g != whole; }))
        << "Esc did not leave the fullscreen it opened in";
    closeAndExpectExitZero(screen, *window);

    // A kept 1000x700 opens at 1000x700; closed maximised, it opens maximised.
    std::ofstream(config.path + "/zymora/window") << "1000x700 normal\n";
    window = start(desktop, screen);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    EXPECT_TRUE(backTo(screen, *window, {1000, 700}))
        << "it opened at " << screen.geometry(*window).width << 'x'
        << screen.geometry(*window).height;
    const auto maximised = [&](const sf::IntRect& g) {
        return g.width == static_cast<int>(monitor.width) && g != whole;
    };
    screen.maximize(*window);
    ASSERT_TRUE(waitForWindow(screen, *window, maximised)) << "waited for the window maximised";
    closeAndExpectExitZero(screen, *window);
    EXPECT_EQ(readFile(config.path + "/zymora/window"), "1000x700 maximised\n");
    window = start(desktop, screen);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    EXPECT_TRUE(waitForWindow(screen, *window, maximised)) << "it did not open maximised";
    closeAndExpectExitZero(screen, *window);
    EXPECT_EQ(readFile(errors.path).find("zymora:"), std::string::npos) << readFile(errors.path);
}

INSTANTIATE_TEST_SUITE_P(OnEachDesktop, Fullscreen,
                         ::testing::Values(Screen{WindowManager::Openbox, 1366, 768},
                                           Screen{WindowManager::Openbox, 1920, 1080},
                                           Screen{WindowManager::Mutter, 1366, 768},
                                           Screen{WindowManager::Mutter, 1920, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(nameOf(info.param.manager)) +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
