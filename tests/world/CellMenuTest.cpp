/*
 * Runs the cell action menu through a live world: a press on a cell opens it, pointer moves light
 * an entry, and a left press carries out the lit entry and closes the menu. Dividing only marks
 * the cell and takes the price, and the next frame replaces it with a division; removing acts at
 * once. The menu holds on to its cell while the list of cells changes, and loses its target when
 * that cell leaves.
 */
#include "support/WorldFixture.hpp"

namespace {

// The cell action menu, opened, lit and chosen while the world runs on.
class CellMenuTest : public WorldTest {
  protected:
    void SetUp() override { holdRespawns(); }

    // Opens the menu with its corner at (x, y) and lights an entry.
    void openAndLight(int x, int y, MenuEntry entry) {
        openMenu(x, y);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(world.menu.open);
        // Aims at the middle of an entry 100 wide and 37 high. Divide is 1, giving y + 37 - 18 = y
        // + 19; Remove is 2, giving y + 56.
        aim(x + 50, y + 37 * static_cast<int>(entry) - 18);
        ASSERT_EQ(world.menu.lit, entry);
    }

    static constexpr MenuEntry divide = MenuEntry::Divide;
    static constexpr MenuEntry remove = MenuEntry::Remove;
};

TEST_F(CellMenuTest, OpensOnTheLastLiveCellUnderThePointer) {
    openMenu(250, 236);
    EXPECT_FALSE(world.menu.open) << "no cell there yet";

    Cell& first = cellAt(200, 200);
    // The cells are 68 wide, so they cover x from 200 to 268 and from 230 to 298. At x = 250 both
    // are hit, and the one added later wins.
    Cell& second = cellAt(230, 200);
    openMenu(250, 236); // inside both
    ASSERT_TRUE(world.menu.open);
    EXPECT_EQ(world.menu.target, &second);
    EXPECT_EQ(world.menu.lit, MenuEntry::None);
    EXPECT_EQ(world.menu.corner(), sf::Vector2i(250, 236));
    EXPECT_EQ(world.menu.divideArea(), sf::IntRect(250, 236, 100, 37));
    EXPECT_EQ(world.menu.removeArea(), sf::IntRect(250, 273, 100, 37));

    // An expired cell is passed over even while it is still in the list, so the press reaches the
    // one beneath.
    second.expired = true;
    openMenu(252, 237);
    EXPECT_EQ(world.menu.target, &first);
    EXPECT_EQ(world.menu.corner(), sf::Vector2i(252, 237));

    // Empty field and the boss leave the open menu where it is.
    for (const sf::Vector2i& away : {sf::Vector2i(60, 600), sf::Vector2i(700, 370)}) {
        openMenu(away.x, away.y);
        EXPECT_TRUE(world.menu.open);
        EXPECT_EQ(world.menu.target, &first);
        EXPECT_EQ(world.menu.corner(), sf::Vector2i(252, 237));
    }
}

TEST_F(CellMenuTest, LightsTheEntryUnderThePointerAndKeepsItWhenThePointerLeaves) {
    cellAt(200, 200);
    openMenu(234, 236);
    // An arbitrary value that a pointer move would replace if it got past the menu.
    world.moveCost = 7.0;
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
        aim(234 + m.dx, 236 + m.dy);
        EXPECT_EQ(static_cast<int>(world.menu.lit), m.hover) << m.dx << ',' << m.dy;
    }
    EXPECT_EQ(world.moveCost, 7.0) << "an open menu takes the pointer's moves";
    EXPECT_FALSE(world.priceTag.has_value());
}

TEST_F(CellMenuTest, DividingAsksForMoreThanFifteenAtpAndChargesTen) {
    const struct {
        double atp;
        // Exactly 15 is refused; 15.5 passes and leaves 5.5.
        bool divides;
        double atpAfter;
    } cases[] = {{15.0, false, 15.0}, {15.5, true, 5.5}, {20.0, true, 10.0}};
    for (const auto& c : cases) {
        // The rows share one world, so cells, notes and divisions from the row before have to go
        // first.
        removeCells(world);
        world.notes.clear();
        world.divisions.clear();
        Cell& cell = cellAt(200, 200);
        world.atp = c.atp;
        openAndLight(234, 236, divide);
        click(1000, 700); // anywhere: the lit entry is what counts

        EXPECT_FALSE(world.menu.open);
        EXPECT_EQ(world.menu.lit, MenuEntry::None);
        EXPECT_EQ(world.atp, c.atpAfter) << c.atp;
        // Read before the frame below, which takes a dividing cell out of the list.
        EXPECT_EQ(cell.dividing, c.divides) << c.atp;
        EXPECT_EQ(noted(Cue::Refusal), c.divides ? 0 : 1) << c.atp;
        runFrames(1);
        EXPECT_EQ(world.divisions.size(), c.divides ? 1u : 0u) << c.atp;
        EXPECT_EQ(world.cells.size(), c.divides ? 0u : 1u) << c.atp;
    }
}

TEST_F(CellMenuTest, ADivisionIsPaidForOnce) {
    Cell& cell = cellAt(200, 200);
    openAndLight(234, 236, divide);
    click(234, 236);
    ASSERT_EQ(world.atp, 90.0);
    // Again before the frame replaces it: the cell is already on its way to divide.
    openAndLight(234, 236, divide);
    // The second choice neither charges, which would leave 80, nor counts as a refusal.
    click(234, 236);
    EXPECT_EQ(world.atp, 90.0);
    EXPECT_EQ(noted(Cue::Refusal), 0);
    EXPECT_TRUE(cell.dividing);
}

TEST_F(CellMenuTest, RemovingIsFreeAndLetsGoOfTheLipidAndTheBoss) {
    Cell& kept = cellAt(100, 100);
    Cell& removed = cellAt(560, 230);
    removed.setSelected(true);
    Nutrient& lipid = nutrientAt(NutrientKind::Lipid1, 580, 250);
    // Both sides of each link are set by hand, the lipid's list with the cell's pointer and the
    // boss's count with the cell's flag, because no frame runs here to make them.
    lipid.attachedCells.push_back(&removed);
    removed.attached = true;
    removed.attachedTo = &lipid;
    removed.touchingBoss = true;
    world.boss.touchingCells = 1;

    openAndLight(594, 266, remove);
    click(594, 266);
    ASSERT_EQ(world.cells.size(), 1u);
    // From here on the reference to the removed cell must not be used, so the checks go through
    // what it was linked to.
    EXPECT_EQ(world.cells[0].get(), &kept);
    EXPECT_EQ(world.atp, 100.0);
    EXPECT_TRUE(lipid.attachedCells.empty());
    EXPECT_EQ(world.boss.touchingCells, 0u);
    EXPECT_EQ(world.menu.target, nullptr);
    EXPECT_FALSE(kept.selected);
    EXPECT_TRUE(world.divisions.empty()) << "no animation and no daughters";
}

TEST_F(CellMenuTest, TheMenuStaysOnItsCellWhenAnEarlierCellLeaves) {
    // Added first, so its leaving moves the target from index 1 to index 0. A menu that remembered
    // an index would then act on the cell behind.
    cellAt(400, 400, 0.001); // expires in the next frame and leaves the list
    Cell& target = cellAt(200, 200);
    Cell& behind = cellAt(600, 100);
    openAndLight(234, 236, remove);
    runFrames(2); // its life runs out in the first, and it divides in the second
    ASSERT_EQ(world.cells.size(), 2u);
    ASSERT_EQ(world.cells[0].get(), &target);

    click(234, 236);
    ASSERT_EQ(world.cells.size(), 1u);
    EXPECT_EQ(world.cells[0].get(), &behind);
}

TEST_F(CellMenuTest, ChoosingDoesNothingOnceTheTargetHasLeft) {
    for (const MenuEntry entry : {divide, remove}) {
        removeCells(world);
        world.divisions.clear();
        world.atp = 100.0;
        cellAt(200, 200, 0.001); // divides by itself before the player chooses
        Cell& other = cellAt(600, 100);
        openAndLight(234, 236, entry);
        runFrames(2);
        ASSERT_EQ(world.divisions.size(), 1u);
        EXPECT_EQ(world.menu.target, nullptr);

        // Taken after the frames, so that the comparison shows the click's effect alone.
        const double atp = world.atp;
        world.notes.clear();
        click(234, 236);
        EXPECT_FALSE(world.menu.open) << static_cast<int>(entry);
        EXPECT_EQ(world.atp, atp) << static_cast<int>(entry);
        EXPECT_EQ(noted(Cue::Refusal), 0) << static_cast<int>(entry);
        ASSERT_EQ(world.cells.size(), 1u) << static_cast<int>(entry);
        EXPECT_EQ(world.cells[0].get(), &other) << static_cast<int>(entry);
        EXPECT_FALSE(other.dividing) << static_cast<int>(entry);
    }
}

TEST_F(CellMenuTest, ALeftPressWithNothingHighlightedOnlyClosesTheMenu) {
    Cell& cell = cellAt(200, 200);
    openMenu(234, 236);
    // The point also lies within the divide entry, but no move has lit it, and the press goes by
    // the highlight rather than by its own position.
    click(250, 250); // on the cell: no selection, no order
    EXPECT_FALSE(world.menu.open);
    EXPECT_FALSE(cell.selected);
    EXPECT_FALSE(cell.dividing);
    EXPECT_EQ(world.atp, 100.0);
    EXPECT_EQ(world.cells.size(), 1u);
}

TEST_F(CellMenuTest, ReopeningOnAnotherCellShowsAndPerformsNoLitEntry) {
    Cell& first = cellAt(200, 200);
    Cell& second = cellAt(600, 100);
    openAndLight(234, 236, divide);
    // Opening on the second cell has to clear the highlight. Left lit, divide would be carried out
    // on a cell the player had not chosen it for.
    openMenu(634, 136);
    EXPECT_EQ(world.menu.target, &second);
    EXPECT_EQ(world.menu.lit, MenuEntry::None);

    click(634, 136);
    EXPECT_FALSE(first.dividing);
    EXPECT_FALSE(second.dividing);
    EXPECT_EQ(world.atp, 100.0);
}

TEST_F(CellMenuTest, AfterTheLossTheOpenMenuStaysButIsDead) {
    Cell& cell = cellAt(200, 200);
    openAndLight(234, 236, divide);
    // With no ATP left, the next frame brings the loss.
    world.atp = 0.0;
    runFrames(1);
    ASSERT_TRUE(world.lost);

    aim(284, 291); // over the remove entry
    click(284, 291);
    openMenu(600, 600);
    EXPECT_TRUE(world.menu.open);
    // The pointer is over remove by now, yet divide stays lit: moves no longer reach the menu.
    EXPECT_EQ(world.menu.lit, divide);
    EXPECT_EQ(world.menu.target, &cell);
    EXPECT_FALSE(cell.dividing);
    EXPECT_EQ(world.cells.size(), 1u);
}

} // namespace
