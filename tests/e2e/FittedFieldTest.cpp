// The real binary on players' desktops: a real window manager on screens of common sizes, and the
// window resized and maximised as players do. Whatever size the window gets, the whole field shows
// at its own shape, and clicks land where the player sees them. It plays the known field
// (support/KnownField.hpp): its first cell stands clear of the boss, whose shape is measured, and
// of the buttons along the top.
#include "support/BinaryFixture.hpp"
#include "support/Desktop.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScreenReading.hpp"

#include <algorithm>
#include <cmath>

namespace {

bool near(const sf::Color& a, const sf::Color& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The share of points along one edge of the field, 3 px in, that show the field's image.
double edgeShowing(const sf::Image& shot, const sf::IntRect& field, const sf::Image& background,
                   sf::Vector2f from, sf::Vector2f to) {
    int showing = 0;
    constexpr int samples = 40;
    for (int i = 0; i < samples; ++i) {
        const sf::Vector2f p = from + (to - from) * (static_cast<float>(i) + 0.5f) / float(samples);
        const sf::Vector2i at = onScreen(field, p);
        showing +=
            near(shot.getPixel(at.x, at.y),
                 background.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)), 12);
    }
    return static_cast<double>(showing) / samples;
}

enum class Then { Nothing, Wider, Taller, Maximised };

class FittedField : public ZymoraBinary {
  protected:
    void SetUp() override {
        // Its own displays: the fixture's connection to $DISPLAY is not needed.
        const std::string root = ZYMORA_ROOT;
        ASSERT_TRUE(background.loadFromFile(root + "/img/bg.png"));
        ASSERT_TRUE(boss.loadFromFile(root + "/img/boss.png"));
    }

    // A game started on the desktop, its window then left as it opened or changed as then says;
    // closed again at the end, for the next play on the same desktop.
    void play(const Desktop& desktop, const char* what, Then then,
              const std::string& screenshotName);

    sf::Image background, boss;
};

void FittedField::play(const Desktop& desktop, const char* what, Then then,
                       const std::string& screenshotName) {
    SCOPED_TRACE(std::string(nameOf(desktop.manager())) + ", " + what);
    const unsigned screenWidth = desktop.width(), screenHeight = desktop.height();
    XSession screen(desktop);
    ASSERT_TRUE(screen.connected());
    const ScratchFile errors("stderr");
    // A folder of its own: the window opens as nothing kept says, whatever the last play did.
    const ScratchFolder config("config");
    markGuideSeen(config.path);
    std::optional<GameProcess> game;
    const sf::Clock sinceStart;
    const std::optional<unsigned long> found =
        startGameOn(desktop, screen, game, errors.path, {{"XDG_CONFIG_HOME", config.path}});
    ASSERT_TRUE(found.has_value()) << readFile(errors.path);
    const unsigned long window = *found;
    // The field must be drawn before a resize, or the first frames could pass for the result.
    ASSERT_TRUE(waitForLookOn(screen, window, [](const sf::Image& s) { return fitted(s); }))
        << "the field never showed fitted at the window's first size";

    // What the window manager is asked for, and the size the window must reach for it.
    const auto reached = [&](sf::Vector2u size) {
        switch (then) {
        case Then::Wider:
            return size == sf::Vector2u(1900, 1000);
        case Then::Taller:
            return size == sf::Vector2u(1000, 700);
        case Then::Maximised:
            return size.x + 10 >= screenWidth && size.y + 60 >= screenHeight;
        case Then::Nothing:
            break;
        }
        return true;
    };
    if (then == Then::Wider || then == Then::Taller) {
        screen.moveTo(window, 0, 0); // the whole window stays on the screen, where X can read it
        screen.resize(window, then == Then::Wider ? 1900 : 1000, then == Then::Wider ? 1000 : 700);
    } else if (then == Then::Maximised) {
        screen.maximize(window);
    }
    const std::optional<sf::Image> seen = waitForLookOn(
        screen, window, [&](const sf::Image& s) { return reached(s.getSize()) && fitted(s); });
    ASSERT_TRUE(seen.has_value())
        << "waited for the window at its new size showing the field fitted; it is "
        << screen.windowSize(window).x << 'x' << screen.windowSize(window).y;
    const sf::Image& shot = *seen;
    shot.saveToFile(screenshotPath(screenshotName));
    const sf::IntRect field = *fieldIn(shot);
    const float scale = static_cast<float>(field.width) / fieldWidthPx;
    std::cout << what << ": window " << shot.getSize().x << 'x' << shot.getSize().y << ", field "
              << field.width << 'x' << field.height << " at " << field.left << ',' << field.top
              << '\n';

    // All four edges of the field show its image, 3 px in.
    const float r = fieldWidthPx - 4, b = fieldHeightPx - 4;
    EXPECT_GT(edgeShowing(shot, field, background, {3, 3}, {r, 3}), 0.8) << "top edge";
    EXPECT_GT(edgeShowing(shot, field, background, {3, b}, {r, b}), 0.8) << "bottom edge";
    EXPECT_GT(edgeShowing(shot, field, background, {3, 3}, {3, b}), 0.8) << "left edge";
    EXPECT_GT(edgeShowing(shot, field, background, {r, 3}, {r, b}), 0.8) << "right edge";

    // Both HUD corners: the ATP at the bottom left reads whole (100, less the one cell's upkeep
    // since the start), the score shows at the top right.
    const int upkeep = 1 + static_cast<int>(sinceStart.getElapsedTime().asSeconds());
    const std::optional<int> atp = atpShown(shot, field);
    EXPECT_TRUE(atp && *atp <= 100 && *atp >= 100 - upkeep)
        << "the ATP count does not read at the bottom left";
    const int scoreWhite = countIn(shot, scoreCornerIn(field), [](const sf::Color& c) {
        return c.r > 200 && c.g > 200 && c.b > 200;
    });
    EXPECT_GT(scoreWhite, 20) << "no score at the top right";

    // The boss keeps its shape: the box of its red is as wide for its height as in its image.
    EXPECT_TRUE(bossKeepsItsShape(shot, field, boss));

    // The known field's first cell, where the seed puts it.
    const std::optional<sf::IntRect> cell = cellBodyAt(shot, field, knownField::cellCorner);
    ASSERT_TRUE(cell.has_value()) << "no cell where the seed puts it";
    const sf::Vector2i onCell = onScreen(field, sf::Vector2f(knownField::cellMiddle()));
    const SelectionProbe selection = SelectionProbe::of(shot, *cell, scale);
    const auto selectedLook = [&](const sf::Image& s) { return selection.selectedIn(s); };

    // A click on a bar, level with the cell, lands outside the field: it selects nothing. The
    // game reads the pointer when it handles a press, not from the press, so the pointer stays on
    // the bar until a frame begun after the click has shown: the second new score since it. The
    // score grows every frame.
    std::optional<sf::Vector2i> onBar;
    if (field.left >= 4) {
        onBar = sf::Vector2i(field.left / 2, onCell.y);
    } else if (field.top >= 4) {
        onBar = sf::Vector2i(onCell.x, field.top / 2);
    }
    if (onBar) {
        ASSERT_TRUE(screen.pointTo(window, onBar->x, onBar->y));
        screen.click(1);
        const sf::IntRect scoreBox = scoreCornerIn(field);
        std::optional<sf::Image> later = screen.capture(window);
        for (int frame = 0; frame < 2 && later; ++frame) {
            const sf::Image before = *later;
            later = waitForLookOn(screen, window, [&](const auto& s) {
                return s.getSize() == before.getSize() && !sameIn(s, before, scoreBox);
            });
        }
        ASSERT_TRUE(later.has_value()) << "waited for frames after the click on the bar";
        EXPECT_FALSE(selectedLook(*later)) << "the click on the bar selected the cell";
    }

    // A click on it selects it.
    ASSERT_TRUE(screen.pointTo(window, onCell.x, onCell.y));
    screen.click(1);
    const std::optional<sf::Image> selected = waitForLookOn(screen, window, selectedLook);
    if (!selected) {
        screen.capture(window).saveToFile(screenshotPath(screenshotName + "-not-selected"));
    }
    ASSERT_TRUE(selected.has_value())
        << "waited for the cell's selected look after a click at " << onCell.x << ',' << onCell.y
        << " (build/*/screenshots/" << screenshotName << "-not-selected.png)";
    screen.requestClose(window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

TEST_F(FittedField, ALaptopScreenShowsTheWholeField) {
    for (const WindowManager manager : {WindowManager::Openbox, WindowManager::Mutter}) {
        const Desktop desktop(1366, 768, manager);
        ASSERT_TRUE(desktop.ready()) << nameOf(manager) << " did not come up";
        play(desktop, "1366x768 screen", Then::Nothing,
             std::string("fitted-1366x768-") + nameOf(manager));
    }
}

TEST_F(FittedField, ASmallScreenShowsTheWholeField) {
    const Desktop desktop(1280, 720, WindowManager::Openbox);
    ASSERT_TRUE(desktop.ready()) << "openbox did not come up";
    play(desktop, "1280x720 screen", Then::Nothing, "fitted-1280x720");
}

// Each play a game of its own, as it opens on a fresh start, on one desktop per window manager.
TEST_F(FittedField, ALargeScreenShowsTheFieldOneToOneAndFitsItAfterEveryResize) {
    for (const WindowManager manager : {WindowManager::Openbox, WindowManager::Mutter}) {
        const Desktop desktop(1920, 1080, manager);
        ASSERT_TRUE(desktop.ready()) << nameOf(manager) << " did not come up";
        const std::string under = std::string("-") + nameOf(manager);
        play(desktop, "1920x1080 screen", Then::Nothing, "fitted-1920x1080" + under);
        play(desktop, "1920x1080 screen, window made wider", Then::Wider,
             "fitted-1900x1000" + under);
        play(desktop, "1920x1080 screen, window made taller", Then::Taller,
             "fitted-1000x700" + under);
        play(desktop, "1920x1080 screen, window maximised", Then::Maximised,
             "fitted-maximised" + under);
    }
}

} // namespace
