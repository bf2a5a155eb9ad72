// What a player sees a glucose pay, read off the screen of the real game under openbox on the
// known field: its cell sent through a small glucose, the ATP counter thirty higher once the
// glucose is digested (less the upkeep of the moment between two looks), and "+30" rising over
// the cell.
#include "support/BinaryFixture.hpp"
#include "support/Desktop.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScreenReading.hpp"
#include "support/TextReading.hpp"

#include <cmath>

namespace {

// The pale green of ATP earned, where the text covers more than about half a pixel of the dark
// field, as a white text's ink is read: its green channel says it. A food's yellow is not it.
bool earnedInk(const sf::Color& c) {
    return c.g > 165 && c.b > 90;
}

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
    const auto atpOf = [&](const sf::Image& shot) { return atpShown(shot, field); };

    const sf::Vector2f glucoseMiddle =
        sf::Vector2f(knownField::smallGlucoseCorner) + sf::Vector2f(8.f, 8.f);
    // Around the glucose and a step past it, down to the field's edge: where the cell comes to
    // rest, a step past the glucose at most, and a loaded machine's longer frames make longer
    // steps.
    const sf::IntRect wayEnd =
        onScreen(field, sf::FloatRect(glucoseMiddle.x - 90.f, glucoseMiddle.y - 80.f, 180.f,
                                      fieldHeightPx - (glucoseMiddle.y - 80.f)));
    const auto cellIn = [&](const sf::Image& shot) {
        return bodyBoxOf(shot, wayEnd, cellGreen, static_cast<int>(25 * scale));
    };
    // The gain rises over the counter too, in the same frame, where the field is otherwise bare:
    // its pale green there says the frame that paid is on screen, and is cheap to look for.
    const sf::IntRect overTheCounter = onScreen(field, sf::FloatRect(0.f, 660.f, 160.f, 66.f));
    const auto gainRisesIn = [&](const sf::Image& shot) {
        return countIn(shot, overTheCounter, earnedInk) > static_cast<int>(20 * scale * scale);
    };
    // The figure over the cell, read by the text reader: "+30" rises from 2 px above the cell's
    // picture, middle on its middle, 36 px in a second. Placed from the body's foot: the figure's
    // own pale green joins the body's box at its top.
    const auto figureOver = [&](const sf::Image& shot, const sf::IntRect& body) {
        const int foot = body.top + body.height;
        const sf::IntRect above(body.left + body.width / 2 - static_cast<int>(40 * scale),
                                foot - static_cast<int>(140 * scale), static_cast<int>(80 * scale),
                                static_cast<int>(72 * scale));
        return readLine(shot, above, Reading::Word);
    };
    const sf::Image start = screen.capture(*window);
    ASSERT_TRUE(atpOf(start).has_value()) << "no ATP counter read";
    ASSERT_FALSE(gainRisesIn(start)) << "a gain shows before any was earned";

    // The cell selected, then sent to the glucose: it swallows it as it comes to rest there.
    const sf::Vector2i cell = onScreen(field, sf::Vector2f(knownField::cellMiddle()));
    const SelectionProbe selection = SelectionProbe::of(
        start, onScreen(field, sf::FloatRect(sf::Vector2f(knownField::cellCorner), {68.f, 73.f})),
        scale);
    ASSERT_TRUE(screen.pointTo(*window, cell.x, cell.y));
    screen.click(1);
    ASSERT_TRUE(waitForLookOn(screen, *window, [&](const sf::Image& s) {
        return selection.selectedIn(s);
    })) << "the cell was not selected";
    const sf::Vector2i glucose = onScreen(field, glucoseMiddle);
    ASSERT_TRUE(screen.pointTo(*window, glucose.x, glucose.y));
    screen.click(1);

    // Look after look, until the gain rises by the counter; the look before is the last before
    // the pay.
    const sf::Clock clock;
    sf::Image lookBefore = screen.capture(*window), paid;
    double lookBeforeAt = 0, paidAt = 0;
    int looks = 0;
    const ::testing::AssertionResult rose = waitUntil("the gain to rise by the counter", 15, [&] {
        sf::Image shot = screen.capture(*window);
        const double at = clock.getElapsedTime().asSeconds();
        ++looks;
        if (gainRisesIn(shot)) {
            paid = std::move(shot);
            paidAt = at;
            return true;
        }
        lookBefore = std::move(shot);
        lookBeforeAt = at;
        return false;
    });
    ASSERT_TRUE(rose) << rose.message() << " in " << looks << " looks";
    const std::optional<int> before = atpOf(lookBefore);
    const std::optional<int> after = atpOf(paid);
    ASSERT_TRUE(before && after) << "the counter did not read around the pay";
    // Thirty, less the upkeep of the one cell over the time between the two looks, each shown cut
    // to a whole number.
    const double between = paidAt - lookBeforeAt;
    std::cout << "ATP " << *before << " then " << *after << ", " << between << " s later\n";
    EXPECT_LE(*after - *before, 30);
    EXPECT_GE(*after - *before, 30 - static_cast<int>(std::ceil(between)) - 1);

    // Over the cell, resting at the glucose, "+30": read in the look that paid, or the looks of
    // the second it rises for.
    const std::optional<sf::IntRect> restingCell = cellIn(paid);
    if (!restingCell) {
        paid.saveToFile(screenshotPath("earned-no-cell"));
    }
    ASSERT_TRUE(restingCell.has_value())
        << "no cell at the glucose when it paid (build/*/screenshots/earned-no-cell.png)";
    ReadText figure = figureOver(paid, *restingCell);
    sf::Image shown = paid;
    if (figure.text != "+30") {
        static_cast<void>(waitForLookOn(
            screen, *window,
            [&](const sf::Image& s) {
                figure = figureOver(s, *restingCell);
                shown = s;
                return figure.text == "+30";
            },
            1));
    }
    EXPECT_EQ(figure.text, "+30") << "over the cell; what the reader saw is "
                                  << figure.keep("earned-figure");
    shown.saveToFile(screenshotPath("earned"));
    screen.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

} // namespace
