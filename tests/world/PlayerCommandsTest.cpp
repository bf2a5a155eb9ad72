/*
 * Drives a world with pointer moves and left clicks and checks what they cost and whom they move.
 * An aim sets the price from the selected cell's corner, and a click then orders the selected
 * cells there if the ATP left would be above zero. A refused order leaves the cells at rest and
 * lets the click select the cell under it, so several can be selected at once. The price lasts
 * from one command to the next, so the order of aims, selections and clicks decides what is paid.
 */
#include "support/WorldFixture.hpp"

#include <cmath>

namespace {

// The player's left button and pointer with the menu closed: pricing, ordering and selecting.
class CommandsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        holdRespawns();
    }

    // Selects the cell with a click on its middle, as the player does.
    void select(Cell& cell) {
        // A corner between pixels is cut to a whole one, so a cell at 100.5 is clicked at 134,
        // still well inside it.
        const sf::Vector2f corner = cell.getPosition();
        click(static_cast<int>(corner.x) + 34, static_cast<int>(corner.y) + 36);
        // A failed ASSERT leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(cell.selected);
    }

    // A cell's target is where its corner is to go, so a cell with nowhere to go has the two
    // equal.
    static bool resting(const Cell& cell) { return cell.target == cell.getPosition(); }
};

TEST_F(CommandsTest, ThePriceIsAFifthOfTheDistanceFromTheSelectedCellsCorner) {
    Cell& cell = cellAt(100, 100);
    select(cell);
    // The distance is measured to the corner at (100, 100): (290, 100) is 190 px away and costs
    // 38, and (103, 104) is 5 px away and costs 1.
    const struct {
        int x, y;
        double price;
    } cases[] = {
        {400, 500, 100.0}, // 300, 400: 500 px
        {-200, -300, 100.0}, {290, 100, 38.0}, {289, 100, 37.8}, {103, 104, 1.0},
        {103, 100, 0.6},     {100, 100, 0.0}, // the corner itself, not the middle, costs nothing
    };
    for (const auto& c : cases) {
        aim(c.x, c.y);
        EXPECT_DOUBLE_EQ(world.moveCost, c.price) << c.x << ',' << c.y;
        ASSERT_TRUE(world.priceTag.has_value());
        EXPECT_DOUBLE_EQ(world.priceTag->price, c.price) << c.x << ',' << c.y;
        EXPECT_EQ(world.priceTag->point, sf::Vector2i(c.x, c.y));
    }
}

TEST_F(CommandsTest, OnlyAPlayingPointerWithACellSelectedChangesThePrice) {
    const struct {
        const char* state;
        bool selected, inMenu, gameOver;
    } cases[] = {
        {"no cell selected", false, false, false},
        {"menu open", true, true, false},
        {"game lost", true, false, true},
    };
    for (const auto& c : cases) {
        removeCells(world);
        Cell& cell = cellAt(100, 100);
        cell.setSelected(true);
        aim(200, 100);
        ASSERT_EQ(world.moveCost, 20.0);
        cell.setSelected(c.selected);
        world.menu.open = c.inMenu;
        world.lost = c.gameOver;

        // With a cell selected and play going on, this point would cost 100, so a price of 20
        // shows that the move was ignored.
        aim(400, 500);
        EXPECT_EQ(world.moveCost, 20.0) << c.state;
        ASSERT_TRUE(world.priceTag.has_value());
        EXPECT_EQ(world.priceTag->price, 20.0) << c.state;
        EXPECT_EQ(world.priceTag->point, sf::Vector2i(200, 100)) << c.state;
    }
}

TEST_F(CommandsTest, ARefusedOrderRaisesTheMessageAndSelectsTheClickedCellInstead) {
    Cell& sent = cellAt(100, 100);
    Cell& clicked = cellAt(366, 464); // its middle is at (400, 500)
    select(sent);
    aim(400, 500);
    ASSERT_EQ(world.moveCost, 100.0);

    click(400, 500); // ATP 100 - 100 is not above 0
    EXPECT_EQ(world.atp, 100.0);
    EXPECT_EQ(world.moveCost, 100.0);
    EXPECT_TRUE(resting(sent));
    EXPECT_TRUE(sent.selected);
    EXPECT_TRUE(clicked.selected);
    // One refusal although two cells are now selected: the order is tried before the click
    // selects, so the newly selected cell was not part of it.
    ASSERT_EQ(world.notes.size(), 1u);
    EXPECT_EQ(world.notes[0].cue, Cue::Refusal);
    EXPECT_EQ(world.notes[0].where, sf::Vector2f(400, 500));

    runFrames(1);
    EXPECT_EQ(sent.getPosition(), sf::Vector2f(100, 100));

    // Both are refused now, once each, and a click on empty field selects nothing more.
    world.notes.clear();
    // The price is still 100, and a frame's upkeep has taken the ATP below that. A click between
    // steps adds to the notes without clearing them, hence the clearing by hand before it.
    click(1200, 80);
    EXPECT_EQ(noted(Cue::Refusal), 2);
    EXPECT_TRUE(resting(sent));
    EXPECT_TRUE(resting(clicked));
}

TEST_F(CommandsTest, AnOrderAtNinetyNineAndAHalfLeavesHalfAnAtp) {
    // The half pixel makes the numbers come out exact: 497.5 px cost 99.5, which leaves 0.5 of the
    // 100 ATP, just enough for the order to be taken.
    Cell& cell = cellAt(100.5f, 100);
    select(cell);
    aim(399, 498); // 298.5 by 398: 497.5 px
    ASSERT_EQ(world.moveCost, 99.5);

    click(399, 498);
    EXPECT_EQ(world.atp, 0.5);
    // A paid order uses up the price, so it can't be charged again before the pointer moves.
    EXPECT_EQ(world.moveCost, 0.0);
    EXPECT_EQ(world.priceTag->price, 99.5) << "the price shown stays until the pointer moves";
    // The middle of the cell goes to the point clicked, so the corner's target lies 34 and 36 px
    // before it.
    EXPECT_EQ(cell.target, sf::Vector2f(399 - 34, 498 - 36));
    EXPECT_TRUE(cell.selected) << "an order never deselects";
    EXPECT_EQ(noted(Cue::Refusal), 0);
    runFrames(1);
    EXPECT_GT(cell.getPosition().x, 100.5f);
    EXPECT_GT(cell.getPosition().y, 100.0f);
}

TEST_F(CommandsTest, TwoClicksAtOneSpotPayOnce) {
    Cell& cell = cellAt(100, 100);
    select(cell);
    aim(300, 100);
    click(300, 100);
    EXPECT_EQ(world.atp, 60.0);
    runFrames(3);

    // Read after the frames, since they charge upkeep. The first click paid 40 for 200 px; the
    // second finds the price at 0.
    const double before = world.atp;
    click(300, 100);
    EXPECT_EQ(world.atp, before);
    EXPECT_EQ(cell.target, sf::Vector2f(300 - 34, 100 - 36));
    EXPECT_EQ(noted(Cue::Refusal), 0);
}

TEST_F(CommandsTest, CellsSelectedThroughARefusalGoTogetherForOnePrice) {
    Cell& first = cellAt(100, 100);
    Cell& second = cellAt(366, 464);
    select(first);
    // Too little for the 100 that the way costs. The refusal is what lets the click select the
    // second cell while the first stays selected.
    world.atp = 10.0;
    aim(400, 500);
    click(400, 500);
    ASSERT_TRUE(second.selected);

    world.atp = 200.0;
    aim(600, 300); // priced from the last selected cell: 234 by -164 from (366, 464)
    // The distance goes through float before it is divided, to match the world's price to the last
    // bit, as the comparison is exact. It comes to about 57.15.
    const double price =
        static_cast<double>(static_cast<float>(std::sqrt(234.0 * 234 + 164 * 164))) / 5.0;
    ASSERT_EQ(world.moveCost, price);
    click(600, 300);
    EXPECT_EQ(world.atp, 200.0 - price);
    EXPECT_EQ(first.target, sf::Vector2f(566, 264));
    EXPECT_EQ(second.target, sf::Vector2f(566, 264));
    EXPECT_EQ(noted(Cue::Refusal), 1) << "only the earlier refusal";
}

TEST_F(CommandsTest, ACellSelectedAfterThePointerMovedIsFirstOrderedAtTheOlderPrice) {
    world.moveCost = 42.0;
    Cell& cell = cellAt(300, 300);
    aim(334, 336); // nothing selected: nothing priced
    EXPECT_EQ(world.moveCost, 42.0);
    EXPECT_FALSE(world.priceTag.has_value());
    select(cell);
    // The point less 34 and 36 is (300, 300), the corner the cell already has, so it stays at rest
    // and still pays: 100 - 42 = 58.
    click(334, 336); // to its own middle, at the price the last selected pointer set
    EXPECT_EQ(world.atp, 58.0);
    EXPECT_TRUE(resting(cell));
}

TEST_F(CommandsTest, AClickSelectsTheFirstCellWhoseOutlineHoldsThePoint) {
    // The cells are 68 px wide and start at x 200 and 230, so they overlap from 230 to 268. At 290
    // only the second is left, and 299 is just past its edge at 298.
    const struct {
        int x, y;
        int selected; // 0 the first cell, 1 the second, -1 none
    } cases[] = {
        {234, 236, 0},                  // inside both: the earlier one
        {290, 236, 1},                  // inside the second only
        {202, 202, -1},                 // inside the first's picture, outside its outline
        {205, 205, -1}, {299, 236, -1}, // beside the second
    };
    for (const auto& c : cases) {
        // New cells for each click, because a cell still selected would take the next click as an
        // order.
        removeCells(world);
        cellAt(200, 200);
        cellAt(230, 200);
        click(c.x, c.y);
        for (int i = 0; i < 2; ++i) {
            // With -1 neither index matches, so both cells must be unselected.
            EXPECT_EQ(world.cells[static_cast<std::size_t>(i)]->selected, i == c.selected)
                << c.x << ',' << c.y << " cell " << i;
        }
    }
}

} // namespace
