// What a player sees a glucose pay, read off the screen of the real game under openbox on the
// known field: its cell sent through a small glucose, the ATP counter thirty higher once the
// glucose is digested (less the upkeep of the moment between two looks), and "+30" rising over
// the cell.
#include "support/BinaryFixture.hpp"
#include "support/Desktop.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScreenReading.hpp"

#include <cmath>

namespace {

// The pale green of ATP earned, where the text covers more than about half a pixel of the dark
// field, as a white text's ink is read: its green channel says it. A food's yellow is not it.
bool earnedInk(const sf::Color& c) {
    return c.g > 165 && c.b > 90;
}

struct AtpSeen {
    int atp;
    double atSeconds;
};

class Earned : public ZymoraBinary {};

TEST_F(Earned, ACellSentThroughASmallGlucoseShowsItsThirtyOverItAndOnTheCounter) {
    const Desktop desktop(1920, 1080);
    ASSERT_TRUE(desktop.ready()) << "Xvfb and openbox did not come up";
    XSession screen(desktop);
    const ScratchFolder config("config");
    markGuideSeen(config.path);
    const ScratchFolder state("state");
    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    const std::optional<unsigned long> window =
        startGameOn(desktop, screen, game, errors.path,
                    {{"XDG_CONFIG_HOME", config.path}, {"XDG_STATE_HOME", state.path}});
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    ASSERT_TRUE(waitForLookOn(screen, *window, [](const sf::Image& s) { return fitted(s); }));
    const sf::IntRect field = *fieldIn(screen.capture(*window));
    const float scale = scaleOf(field);
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(ZYMORA_ROOT "/font/trebuc.ttf"));
    const auto atpOf = [&](const sf::Image& shot) { return atpShown(shot, field); };

    // "+30" rises over the cell from 2 px above its top, middle on its middle, 36 px in a second;
    // looked for a little beyond that either way, and it must read as 30 rather than any other
    // payment. The cell's place is read off the shot it shows in: it comes to rest a step past the
    // glucose at most, and a loaded machine's longer frames make longer steps.
    const std::vector<std::string> payments{"+30", "+60", "+90", "+3"};
    const auto figuresOver = [&](const sf::IntRect& cellBody) {
        // From its body's top, which a cell cut off by the field's bottom edge still shows, a few
        // pixels below its picture's top.
        const sf::Vector2f foot(static_cast<float>(cellBody.left) + cellBody.width / 2.f,
                                static_cast<float>(cellBody.top) - 2.f * scale);
        std::vector<PlacedText> figures;
        for (const std::string& words : payments) {
            const sf::Text text(words, font, 20);
            const float width = (text.getLocalBounds().left + text.getLocalBounds().width) * scale;
            for (int shift = -4; shift <= 4; ++shift) {
                for (int rise = -12; rise <= 42; ++rise) {
                    figures.push_back(
                        {words, sf::Vector2f(std::round(foot.x - width / 2 + shift),
                                             std::round(foot.y - (20.f + rise) * scale))});
                }
            }
        }
        return figures;
    };
    // The cell's body, of its green: more of it in a row or a column than the figure's pale green
    // has.
    const sf::Vector2f glucoseMiddle =
        sf::Vector2f(knownField::smallGlucoseCorner) + sf::Vector2f(8.f, 8.f);
    // Around the glucose and a step past it, down to the field's edge.
    const sf::IntRect wayEnd =
        onScreen(field, sf::FloatRect(glucoseMiddle.x - 90.f, glucoseMiddle.y - 80.f, 180.f,
                                      fieldHeightPx - (glucoseMiddle.y - 80.f)));
    const auto cellIn = [&](const sf::Image& shot) {
        return bodyBoxOf(shot, wayEnd, cellGreen, static_cast<int>(25 * scale));
    };
    const auto figureOn =
        [&](const sf::Image& shot,
            const std::vector<PlacedText>& figures) -> std::optional<std::string> {
        if (const std::optional<std::size_t> best =
                bestText(shot, font, 20, figures, scale, earnedInk)) {
            return figures[*best].words;
        }
        return std::nullopt;
    };
    // Read once before play: the counter as the field starts, and no figure yet. Reading first
    // also draws every candidate text the looks below compare with, which on a loaded machine can
    // take longer than a figure lasts.
    const sf::Image start = screen.capture(*window);
    const std::optional<int> atpAtStart = atpOf(start);
    ASSERT_TRUE(atpAtStart.has_value()) << "no ATP counter read";
    const std::vector<PlacedText> overTheGlucose = figuresOver(
        onScreen(field, sf::FloatRect(glucoseMiddle.x - 34.f, glucoseMiddle.y - 34.f, 68.f, 70.f)));
    EXPECT_EQ(figureOn(start, overTheGlucose), std::nullopt);

    // The cell selected, then sent to the glucose: it swallows it as it comes to rest there.
    const sf::Vector2i cell = onScreen(field, sf::Vector2f(knownField::cellMiddle()));
    const sf::IntRect around =
        onScreen(field, sf::FloatRect(knownField::cellCorner.x - 4.f,
                                      knownField::cellCorner.y - 4.f, 76.f, 81.f));
    const int yellowBefore = countIn(start, around, rimYellow);
    ASSERT_TRUE(screen.pointTo(*window, cell.x, cell.y));
    screen.click(1);
    ASSERT_TRUE(waitForLookOn(screen, *window, [&](const sf::Image& s) {
        return countIn(s, around, rimYellow) > yellowBefore + static_cast<int>(40 * scale);
    })) << "the cell was not selected";
    const sf::Vector2i glucose = onScreen(field, glucoseMiddle);
    ASSERT_TRUE(screen.pointTo(*window, glucose.x, glucose.y));
    screen.click(1);

    // Look after look, the ATP as the counter shows it, until it jumps; the figure rises in the
    // frame that pays, so it is looked for in that look first.
    const sf::Clock clock;
    std::vector<AtpSeen> seen;
    std::optional<sf::Image> jumpShot;
    const ::testing::AssertionResult jumped = waitUntil("the ATP to jump", 15, [&] {
        sf::Image shot = screen.capture(*window);
        const double at = clock.getElapsedTime().asSeconds();
        if (const std::optional<int> atp = atpOf(shot)) {
            seen.push_back({*atp, at});
        }
        if (seen.size() >= 2 && seen.back().atp > seen[seen.size() - 2].atp) {
            jumpShot = std::move(shot);
        }
        return jumpShot.has_value();
    });
    ASSERT_TRUE(jumped) << jumped.message() << ": " << seen.size() << " looks read";
    const AtpSeen& before = seen[seen.size() - 2];
    const AtpSeen& after = seen.back();
    // Thirty, less the upkeep of the one cell over the time between the two looks, each shown cut
    // to a whole number.
    const double between = after.atSeconds - before.atSeconds;
    std::cout << "ATP " << before.atp << " then " << after.atp << ", " << between << " s later\n";
    EXPECT_LE(after.atp - before.atp, 30);
    EXPECT_GE(after.atp - before.atp, 30 - static_cast<int>(std::ceil(between)) - 1);

    const std::optional<sf::IntRect> restingCell = cellIn(*jumpShot);
    if (!restingCell) {
        jumpShot->saveToFile(screenshotPath("earned-no-cell"));
    }
    ASSERT_TRUE(restingCell.has_value())
        << "no cell at the glucose when it paid (build/*/screenshots/earned-no-cell.png)";
    const std::vector<PlacedText> figures = figuresOver(*restingCell);
    std::optional<std::string> figure = figureOn(*jumpShot, figures);
    std::optional<sf::Image> shown;
    if (figure) {
        shown = jumpShot;
    } else {
        shown = waitForLookOn(
            screen, *window,
            [&](const sf::Image& s) {
                figure = figureOn(s, figures);
                return figure.has_value();
            },
            2);
    }
    if (!shown) {
        jumpShot->saveToFile(screenshotPath("earned-no-figure"));
    }
    ASSERT_TRUE(shown.has_value())
        << "no figure rose over the cell (build/*/screenshots/earned-no-figure.png)";
    EXPECT_EQ(figure, std::optional<std::string>("+30"));
    shown->saveToFile(screenshotPath("earned"));
    screen.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

} // namespace
