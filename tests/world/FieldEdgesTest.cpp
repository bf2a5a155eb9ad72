#include "support/WorldFixture.hpp"

#include "world/FieldSize.hpp"

namespace {

// At the field's edges the player keeps every cell and every menu within reach.
class FieldEdgesTest : public WorldTest {
  protected:
    void SetUp() override { holdRespawns(); }

    static sf::Vector2f middleOf(const Cell& cell) {
        return cell.getPosition() + sf::Vector2f(static_cast<float>(cell.size.x / 2),
                                                 static_cast<float>(cell.size.y / 2));
    }

    static bool onTheField(sf::Vector2f point) {
        return point.x >= 0.f && point.x <= static_cast<float>(fieldWidth) && point.y >= 0.f &&
               point.y <= static_cast<float>(fieldHeight);
    }

    // Every point an entry takes is a pixel of the field.
    static bool wholyOnTheField(const sf::IntRect& entry) {
        return entry.left + 1 >= 0 &&
               entry.left + entry.width <= static_cast<int>(fieldWidth) - 1 && entry.top + 1 >= 0 &&
               entry.top + entry.height <= static_cast<int>(fieldHeight) - 1;
    }

    // The corner of a cell whose middle stands on point.
    sf::Vector2f cornerFor(sf::Vector2f point) const {
        return point - sf::Vector2f(static_cast<float>(world.shapes.cell.x / 2),
                                    static_cast<float>(world.shapes.cell.y / 2));
    }
};

const sf::Vector2f fieldCorners[] = {
    {0.f, 0.f},
    {static_cast<float>(fieldWidth), 0.f},
    {0.f, static_cast<float>(fieldHeight)},
    {static_cast<float>(fieldWidth), static_cast<float>(fieldHeight)}};

TEST_F(FieldEdgesTest, LinesLeftAloneAtTheCornersNeverLeaveTheirMiddlesOffTheField) {
    for (const sf::Vector2f& corner : fieldCorners) {
        cellAt(cornerFor(corner).x, cornerFor(corner).y, 1.0); // about to expire
    }
    world.atp = 1e9; // the lines outlive any ATP; the world runs on either way
    int frames = 0, mostCells = 0;
    for (; frames < 3750; ++frames) { // 60 s of 16 ms frames
        world.step(frameMs, {});
        mostCells = std::max(mostCells, static_cast<int>(world.cells.size()));
        for (const auto& cell : world.cells) {
            ASSERT_TRUE(onTheField(middleOf(*cell)))
                << "frame " << frames << ": a cell's middle at " << middleOf(*cell).x << ','
                << middleOf(*cell).y;
        }
    }
    EXPECT_GT(mostCells, 100) << "the lines doubled for a minute";
}

TEST_F(FieldEdgesTest, ASecondDaughterTakesItsOwnPlaceOrTheNearestWhoseMiddleIsOnTheField) {
    const sf::Vector2i cell{68, 73};
    const struct {
        sf::Vector2f parent;
        sf::Vector2f daughter;
    } cases[] = {
        {{100.3f, 200.7f}, {100.3f + 44.f, 200.7f + 46.f}}, // anywhere within: as it always was
        {{1290.f, 300.f}, {1366.f - 34.f, 346.f}},          // its middle beyond the right edge
        {{1288.f, 300.f}, {1332.f, 346.f}},                 // its middle on the right edge
        {{400.f, 700.f}, {444.f, 768.f - 36.f}},            // beyond the bottom
        {{1340.f, 760.f}, {1332.f, 732.f}},                 // beyond both
        {{-200.f, -300.f}, {-34.f, -36.f}},                 // a parent far beyond the top left
    };
    for (const auto& c : cases) {
        const sf::Vector2f at = secondDaughterCorner(c.parent, cell);
        EXPECT_EQ(at, c.daughter) << c.parent.x << ',' << c.parent.y;
    }
}

TEST_F(FieldEdgesTest, AMenuOpenedAtAnyEdgeHasBothEntriesOnTheFieldAndRemovesItsCell) {
    const float w = static_cast<float>(fieldWidth), h = static_cast<float>(fieldHeight);
    const sf::Vector2f middles[] = {{683.f, 0.f}, {683.f, h}, {0.f, 384.f}, {w, 384.f},
                                    {0.f, 0.f},   {w, 0.f},   {0.f, h},     {w, h}};
    for (const sf::Vector2f& middle : middles) {
        SCOPED_TRACE(testing::Message()
                     << "a cell whose middle is on " << middle.x << ',' << middle.y);
        const sf::Vector2f corner = cornerFor(middle);
        Cell& cell = cellAt(corner.x, corner.y);
        // The pointer on the cell, as near the middle as the field's pixels go.
        const sf::Vector2i pointer(std::min(static_cast<int>(middle.x), static_cast<int>(w) - 1),
                                   std::min(static_cast<int>(middle.y), static_cast<int>(h) - 1));
        ASSERT_TRUE(cell.contains(world.shapes.cellOutline, pointer));
        openMenu(pointer.x, pointer.y);
        ASSERT_TRUE(world.menu.open);
        EXPECT_TRUE(wholyOnTheField(world.menu.divideArea()));
        EXPECT_TRUE(wholyOnTheField(world.menu.removeArea()));
        // The lit-entry rule as ever, on the entries where they stand.
        const sf::IntRect remove = world.menu.removeArea();
        aim(remove.left + remove.width / 2, remove.top + remove.height / 2);
        ASSERT_EQ(world.menu.lit, MenuEntry::Remove);
        click(remove.left + remove.width / 2, remove.top + remove.height / 2);
        EXPECT_TRUE(world.cells.empty()) << "the cell was removed";
    }
}

TEST_F(FieldEdgesTest, AMenuStandsAtThePointerWhereverItFits) {
    const struct {
        sf::Vector2i pointer;
        sf::Vector2i corner;
    } cases[] = {
        {{300, 200}, {300, 200}},   {{1265, 693}, {1265, 693}}, {{1266, 694}, {1265, 693}},
        {{1365, 767}, {1265, 693}}, {{-5, -9}, {0, 0}},         {{2000000000, 10}, {1265, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menuCornerFor(c.pointer), c.corner) << c.pointer.x << ',' << c.pointer.y;
    }
}

} // namespace
