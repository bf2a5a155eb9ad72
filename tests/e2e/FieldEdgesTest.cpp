// The field's edges as a player meets them: a cell sent to the bottom edge can still be reached
// by its menu, whose entries stand on the field. On the known field.
#include "support/BinaryFixture.hpp"

namespace {

class FieldEdges : public ZymoraBinary {};

TEST_F(FieldEdges, ACellSentToTheBottomEdgeOpensAMenuWhoseRemoveRemovesIt) {
    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    // Played gentle: the way to the bottom edge costs all but 14 of the ATP, which the upkeep
    // takes in 14 s at normal speed, and a loaded machine's waits can take longer than that.
    const std::optional<unsigned long> window =
        startGame(game, ZYMORA_ROOT, errors.path, {}, gameBinary(),
                  {knownField::seedOption, "--speed", "gentle"});
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    ASSERT_GE(waitForField(*window, "edges-start"), 0.8);
    // The menu as it shows with nothing lit, or with its second entry lit: the pointer stays on
    // that entry, and a move the X server reports after the click lights it.
    sf::Image menu, removeLit;
    ASSERT_TRUE(menu.loadFromFile(std::string(ZYMORA_ROOT) + "/img/menu.png"));
    ASSERT_TRUE(removeLit.loadFromFile(std::string(ZYMORA_ROOT) + "/img/menuA.png"));

    // Selected, then sent to the field's last row: its middle comes to rest there, half of it off
    // the field (or a little further off, where a loaded machine's long frame carried it past).
    const sf::Vector2i middle = knownField::cellMiddle();
    const SelectionProbe selection = SelectionProbe::of(
        x.capture(*window), sf::IntRect(knownField::cellCorner, knownField::cellSize));
    ASSERT_TRUE(x.pointTo(*window, middle.x, middle.y));
    x.click(1);
    // The game reads the pointer as it handles a click: it moves on once the click has selected.
    ASSERT_TRUE(waitForLook(*window, [&](const sf::Image& s) { return selection.selectedIn(s); }))
        << "the cell was not selected";
    ASSERT_TRUE(x.pointTo(*window, middle.x, 767));
    x.click(1);
    // Where its upper half rests: the cell's green once it is there, none before or after.
    const sf::IntRect upperHalf(knownField::cellCorner.x, 767 - knownField::cellSize.y / 2,
                                knownField::cellSize.x, 768 - (767 - knownField::cellSize.y / 2));
    // At rest: as much green in two frames running, and a good part of the band. A cell still on
    // its way, already partly there, would leave the point clicked next; two looks at one frame
    // (a loaded machine draws few) would not tell. The score grows every frame.
    const sf::IntRect score = scoreCornerIn({0, 0, 1366, 768});
    std::optional<sf::Image> lastFrame;
    const auto cellThere = [&](const sf::Image& s) {
        if (lastFrame && sameIn(s, *lastFrame, score)) {
            return false; // the frame looked at last time
        }
        const int green = countIn(s, upperHalf, cellGreen);
        const bool still = lastFrame && countIn(*lastFrame, upperHalf, cellGreen) == green;
        lastFrame = s;
        return still && green * 8 > upperHalf.width * upperHalf.height;
    };
    std::optional<sf::Image> shot = waitForLook(*window, cellThere);
    if (!shot) {
        x.capture(*window).saveToFile(screenshotPath("edges-not-at-rest"));
    }
    ASSERT_TRUE(shot.has_value()) << "the cell never came to rest on the bottom edge "
                                  << "(build/*/screenshots/edges-not-at-rest.png)";

    // A right click on the part of it still on the field, half way down what shows of it: the
    // menu stands above the edge.
    const std::optional<sf::IntRect> showing = bodyBoxOf(*shot, upperHalf, cellGreen);
    ASSERT_TRUE(showing.has_value());
    ASSERT_TRUE(x.pointTo(*window, middle.x, showing->top + showing->height / 2));
    x.click(3);
    const sf::Vector2i menuCorner(middle.x, 768 - 1 - 74);
    shot = waitForLook(*window, [&](const sf::Image& s) {
        return opaqueShare(s, menu, menuCorner) > 0.8 ||
               opaqueShare(s, removeLit, menuCorner) > 0.8;
    });
    if (!shot) {
        x.capture(*window).saveToFile(screenshotPath("edges-no-menu"));
    }
    ASSERT_TRUE(shot.has_value())
        << "no menu above the edge (build/*/screenshots/edges-no-menu.png)";
    shot->saveToFile(screenshotPath("edges-menu"));

    // Its second entry removes the cell: nothing of it shows on the edge any more.
    ASSERT_TRUE(x.pointTo(*window, menuCorner.x + 50, menuCorner.y + 37 + 18));
    x.click(1);
    const sf::IntRect inShot(0, 0, upperHalf.width, upperHalf.height);
    shot = waitForLookIn(*window, upperHalf,
                         [&](const sf::Image& s) { return countIn(s, inShot, cellGreen) == 0; });
    EXPECT_TRUE(shot.has_value()) << "the cell is still there";
    x.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

} // namespace
