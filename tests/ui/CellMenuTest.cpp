/*
 * Drives the cell action menu with simulated presses and pointer moves, then checks the game's
 * state, the menu's sprite and, once, the drawn pixels. A right press over a live cell makes it
 * the target and places two 37-pixel entries at the pointer. A move sets the highlight, and a left
 * press carries out the highlighted entry on the target and closes the menu. The tests follow that
 * order, running frames in between where a cell has to leave or the game has to be lost. Each test
 * places its own cells and starts with 100 ATP.
 */
#include "support/WorldFixture.hpp"

namespace {

// The cell action menu, opened, highlighted and chosen with the real pointer while the world
// runs on.
class CellMenuTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        holdRespawns();
    }

    // Opens the menu with its corner at (x, y) and highlights an entry: 1 divide, 2 remove.
    void openAndHighlight(int x, int y, int entry) {
        // The asserts here return from this helper alone, so a test that calls it carries on after
        // a failure.
        rightPress(x, y);
        ASSERT_TRUE(game.inMenu);
        // Aims at the middle of the entry: for a menu opened at y = 236, entry 1 is reached at 255
        // and entry 2 at 292.
        movePointer(x + 50, y + 37 * entry - 18);
        ASSERT_EQ(game.menuHover, entry);
    }

    // The registry's own texture, to be compared by address with the one the sprite points to; no
    // pixels are compared.
    const sf::Texture* image(const char* imageKey) { return &textureOf(*game.registry, imageKey); }

    // Both values serve as the entry to aim at and as the expected menuHover, where 0 means no
    // highlight.
    static constexpr int divide = 1;
    static constexpr int remove = 2;
};

TEST_F(CellMenuTest, OpensOnTheLastLiveCellUnderThePointer) {
    rightPress(250, 236);
    EXPECT_FALSE(game.inMenu) << "no cell there yet";
    EXPECT_EQ(game.menuSprite.getTexture(), nullptr);

    // The press at (250, 236) is 50 px into this cell and 20 px into the next, so only their order
    // in the list decides which becomes the target.
    Cell& first = cellAt(200, 200);
    Cell& second = cellAt(230, 200);
    rightPress(250, 236); // inside both
    ASSERT_TRUE(game.inMenu);
    EXPECT_EQ(game.targetCell, &second);
    EXPECT_EQ(game.menuSprite.getTexture(), image(key::menu));
    EXPECT_EQ(game.menuSprite.getTextureRect(), sf::IntRect(0, 0, 100, 74));
    EXPECT_EQ(game.menuSprite.getPosition(), sf::Vector2f(250, 236));
    EXPECT_EQ(game.menuRectM, sf::IntRect(250, 236, 100, 37));
    EXPECT_EQ(game.menuRectA, sf::IntRect(250, 273, 100, 37));

    // An expired cell is passed over although it is still in the list, so the same spot now finds
    // the one beneath it.
    second.expired = true;
    rightPress(252, 237);
    EXPECT_EQ(game.targetCell, &first);
    EXPECT_EQ(game.menuSprite.getPosition(), sf::Vector2f(252, 237));

    // Empty field and the boss leave the open menu where it is.
    for (const sf::Vector2i& away : {sf::Vector2i(60, 600), sf::Vector2i(700, 370)}) {
        rightPress(away.x, away.y);
        EXPECT_TRUE(game.inMenu);
        EXPECT_EQ(game.targetCell, &first);
        EXPECT_EQ(game.menuRectM, sf::IntRect(252, 237, 100, 37));
    }
}

TEST_F(CellMenuTest, HighlightsTheEntryUnderThePointerAndKeepsItWhenThePointerLeaves) {
    cellAt(200, 200);
    rightPress(234, 236);
    // A marker value: a pointer move that priced a move order would overwrite it.
    game.moveCost = 7.0;
    // The rows depend on their order, since a move outside both entries keeps the highlight of the
    // row before. An entry excludes its left and top edge and includes its right and bottom one:
    // dx runs from 1 to 100, and dy from 1 to 37 for the first entry and 38 to 74 for the second.
    const struct {
        int dx, dy; // from the menu's corner
        int hover;
    } moves[] = {
        {0, 0, 0},                                  // the corner lies in neither entry
        {0, 10, 0},                                 // nor does the left edge
        {1, 1, 1},    {100, 37, 1},                 // row 37 is still the first entry
        {50, 38, 2},  {100, 74, 2},    {50, 75, 2}, // below the menu: the last highlight stays
        {101, 10, 2},                               // beside it
        {1, 37, 1},   {-300, -100, 1},
    };
    for (const auto& m : moves) {
        movePointer(234 + m.dx, 236 + m.dy);
        EXPECT_EQ(game.menuHover, m.hover) << m.dx << ',' << m.dy;
        const char* shown = m.hover == 1   ? key::menuDivide
                            : m.hover == 2 ? key::menuRemove
                                           : key::menu;
        EXPECT_EQ(game.menuSprite.getTexture(), image(shown)) << m.dx << ',' << m.dy;
    }
    EXPECT_EQ(game.moveCost, 7.0) << "an open menu takes the pointer's moves";
}

TEST_F(CellMenuTest, DividingAsksForMoreThanFifteenAtpAndChargesTen) {
    // Exactly 15 is refused, so the limit is strict. The limit is also higher than the price: 15.5
    // passes and leaves 5.5.
    const struct {
        double atp;
        bool divides;
        double atpAfter;
    } cases[] = {{15.0, false, 15.0}, {15.5, true, 5.5}, {20.0, true, 10.0}};
    for (const auto& c : cases) {
        // The cases share one game, so cells, messages and divisions of the previous case must go
        // or the counts below would include them.
        while (!game.cells.empty()) {
            removeCell(game, 0);
        }
        game.messages.clear();
        game.divisions.clear();
        Cell& cell = cellAt(200, 200);
        game.atp = c.atp;
        openAndHighlight(234, 236, divide);
        leftPress(1000, 700); // anywhere: the highlighted entry is what counts

        EXPECT_FALSE(game.inMenu);
        EXPECT_EQ(game.menuHover, 0);
        EXPECT_EQ(game.atp, c.atpAfter) << c.atp;
        // Read before the next frame, because that frame takes a dividing cell out of the list.
        EXPECT_EQ(cell.dividing, c.divides) << c.atp;
        EXPECT_EQ(game.messages.size(), c.divides ? 0u : 1u) << c.atp;
        runFrames(1);
        EXPECT_EQ(game.divisions.size(), c.divides ? 1u : 0u) << c.atp;
        EXPECT_EQ(game.cells.size(), c.divides ? 0u : 1u) << c.atp;
    }
}

TEST_F(CellMenuTest, ADivisionIsPaidForOnce) {
    Cell& cell = cellAt(200, 200);
    openAndHighlight(234, 236, divide);
    leftPress(234, 236);
    ASSERT_EQ(game.atp, 90.0);
    // Again before the frame replaces it: the cell is already on its way to divide.
    openAndHighlight(234, 236, divide);
    leftPress(234, 236);
    // A second charge would leave 80, and a refusal would have added a message; the repeated order
    // does neither.
    EXPECT_EQ(game.atp, 90.0);
    EXPECT_TRUE(game.messages.empty());
    EXPECT_TRUE(cell.dividing);
}

TEST_F(CellMenuTest, RemovingIsFreeAndLetsGoOfTheLipidAndTheBoss) {
    Cell& kept = cellAt(100, 100);
    Cell& removed = cellAt(560, 230);
    removed.setSelected(true);
    Nutrient& lipid = nutrientAt(NutrientKind::Lipid1, 580, 250);
    // The lipid and the cell refer to each other, so both sides are set by hand, as is the boss's
    // count to match touchingBoss. Removal has to undo the lipid's and the boss's side, or they
    // would go on counting a cell that has left.
    lipid.attachedCells.push_back(&removed);
    removed.attached = true;
    removed.attachedTo = &lipid;
    removed.touchingBoss = true;
    game.boss->touchingCells = 1;

    openAndHighlight(594, 266, remove);
    leftPress(594, 266);
    // From here on the removed cell may no longer exist, so only the kept one is read.
    ASSERT_EQ(game.cells.size(), 1u);
    EXPECT_EQ(game.cells[0].get(), &kept);
    EXPECT_EQ(game.atp, 100.0);
    EXPECT_TRUE(lipid.attachedCells.empty());
    EXPECT_EQ(game.boss->touchingCells, 0u);
    EXPECT_EQ(game.targetCell, nullptr);
    EXPECT_FALSE(kept.selected);
    EXPECT_TRUE(game.divisions.empty()) << "no animation and no daughters";
}

TEST_F(CellMenuTest, TheMenuStaysOnItsCellWhenAnEarlierCellLeaves) {
    // Being first in the list, this cell moves the target from index 1 to 0 when it leaves. A menu
    // that remembered index 1 would then remove the cell behind instead.
    cellAt(400, 400, 0.001); // expires in the next frame and leaves the list
    Cell& target = cellAt(200, 200);
    Cell& behind = cellAt(600, 100);
    openAndHighlight(234, 236, remove);
    runFrames(2); // its life runs out in the first, and it divides in the second
    ASSERT_EQ(game.cells.size(), 2u);
    ASSERT_EQ(game.cells[0].get(), &target);

    leftPress(234, 236);
    ASSERT_EQ(game.cells.size(), 1u);
    EXPECT_EQ(game.cells[0].get(), &behind);
}

TEST_F(CellMenuTest, ChoosingDoesNothingOnceTheTargetHasLeft) {
    for (const int entry : {divide, remove}) {
        while (!game.cells.empty()) {
            removeCell(game, 0);
        }
        game.divisions.clear();
        game.atp = 100.0;
        // With a life of 0.001 the target is gone after two frames, while the menu stays open and
        // highlighted.
        cellAt(200, 200, 0.001); // divides by itself before the player chooses
        Cell& other = cellAt(600, 100);
        openAndHighlight(234, 236, entry);
        runFrames(2);
        ASSERT_EQ(game.divisions.size(), 1u);
        EXPECT_EQ(game.targetCell, nullptr);

        // Taken after the frames, so the comparison covers the press alone.
        const double atp = game.atp;
        leftPress(234, 236);
        EXPECT_FALSE(game.inMenu) << entry;
        EXPECT_EQ(game.atp, atp) << entry;
        EXPECT_TRUE(game.messages.empty()) << entry;
        ASSERT_EQ(game.cells.size(), 1u) << entry;
        EXPECT_EQ(game.cells[0].get(), &other) << entry;
        EXPECT_FALSE(other.dividing) << entry;
    }
}

TEST_F(CellMenuTest, ALeftPressWithNothingHighlightedOnlyClosesTheMenu) {
    Cell& cell = cellAt(200, 200);
    rightPress(234, 236);
    // The point is also 16 px right of and 14 px below the menu's corner, inside the first entry.
    // No pointer move has highlighted it, so the press must not divide the cell.
    leftPress(250, 250); // on the cell: no selection, no order
    EXPECT_FALSE(game.inMenu);
    EXPECT_FALSE(cell.selected);
    EXPECT_FALSE(cell.dividing);
    EXPECT_EQ(game.atp, 100.0);
    EXPECT_EQ(game.cells.size(), 1u);
}

TEST_F(CellMenuTest, ReopeningOnAnotherCellShowsAndPerformsNoHighlight) {
    Cell& first = cellAt(200, 200);
    Cell& second = cellAt(600, 100);
    openAndHighlight(234, 236, divide);
    // Opening again has to reset the highlight; a divide left over from the first cell would be
    // carried out on the second by the next left press.
    rightPress(634, 136);
    EXPECT_EQ(game.targetCell, &second);
    EXPECT_EQ(game.menuHover, 0);
    EXPECT_EQ(game.menuSprite.getTexture(), image(key::menu));

    leftPress(634, 136);
    EXPECT_FALSE(first.dividing);
    EXPECT_FALSE(second.dividing);
    EXPECT_EQ(game.atp, 100.0);
}

TEST_F(CellMenuTest, AfterGameOverTheOpenMenuIsDrawnButDead) {
    Cell& cell = cellAt(200, 200);
    openAndHighlight(234, 236, divide);
    // Running out of ATP loses the game in the next frame, with the menu still open.
    game.atp = 0.0;
    runFrames(1);
    ASSERT_TRUE(game.gameOver);
    const sf::Image withMenu = lastFrame();

    movePointer(284, 291); // over the remove entry
    leftPress(284, 291);
    // While the game ran, the move would have highlighted remove and the press would have closed
    // the menu; now both are ignored.
    EXPECT_TRUE(game.inMenu);
    EXPECT_EQ(game.menuHover, divide);
    EXPECT_EQ(game.menuSprite.getTexture(), image(key::menuDivide));
    EXPECT_FALSE(cell.dividing);
    EXPECT_EQ(game.cells.size(), 1u);

    // Drawn beneath the game-over image: the frame differs where the menu stands.
    game.inMenu = false;
    // The flag is cleared directly because presses no longer close the menu, and a new frame is
    // needed to draw the field without it.
    runFrames(1);
    const sf::Image without = lastFrame();
    // Every third pixel in both directions gives 25 rows of 34, or 850 samples, of which more than
    // 300 must differ.
    int differing = 0;
    for (unsigned y = 236; y < 236 + 74; y += 3) {
        for (unsigned x = 234; x < 234 + 100; x += 3) {
            differing += withMenu.getPixel(x, y) != without.getPixel(x, y);
        }
    }
    EXPECT_GT(differing, 300);

    rightPress(234, 236); // restarts rather than reopening
    // The right press closes the window, and finish() then returns true to ask for a restart.
    EXPECT_FALSE(game.window.isOpen());
    game.frame(frameMs);
    EXPECT_TRUE(game.finish());
}

} // namespace
