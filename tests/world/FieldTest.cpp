/*
 * Checks where nutrients and the first cell are placed, when new nutrients arrive and how lipids
 * on the field break up. Placement is tested by seeding std::rand, repeating the set-up's draws in
 * the same order and comparing the result with a world built from that seed, so an added, dropped
 * or swapped draw shows up as a mismatch. Other tests go over many seeds or spawns for the rules
 * that hold wherever things land. The respawn and break-up tests start from an empty field and run
 * either single passes or whole frames.
 */
#include "assets/HitTests.hpp"
#include "support/WorldFixture.hpp"

#include <algorithm>
#include <vector>

namespace {

// The placement rule, replayed independently of the game from the same seed.
struct ExpectedSpot {
    NutrientKind kind;
    sf::Vector2f position;
};

// Returns the spots in drawing order and hands the cell's corner and life back through the
// references. The world is read only for nutrient sizes; the field and boss numbers are written
// out here so that a wrong value in the game cannot agree with itself.
std::vector<ExpectedSpot> replaySetUpDraws(unsigned seed, const World& world, sf::Vector2f& cell,
                                           int& life) {
    // The generator's state is global, so the replay must run after the world has been built and
    // not in between its draws.
    std::srand(seed);
    std::vector<ExpectedSpot> spots;
    const auto place = [&](NutrientKind kind, int offset) {
        const sf::Vector2i size = world.sizeOf(kind);
        // The + 1 lets a nutrient touch the far edge. For the cell further down, 768 - 73 + 1 =
        // 696 gives corners from 0 to 695, and 695 + 73 = 768.
        const int rows = 768 - static_cast<int>(size.y) + 1;
        const int columns = 1366 - static_cast<int>(size.x) + 1;
        for (;;) {
            // The row is drawn before the column; swapping them would give other spots from the
            // same seed. With an offset of -200, a draw of 350 becomes 150 and a draw of 150 is
            // held at 0.
            const int y = std::max(std::rand() % rows + offset, 0);
            const int x = std::rand() % columns;
            // The offset shifts the first candidate only. If that one overlaps the boss, the next
            // is drawn over the full height.
            offset = 0;
            const sf::FloatRect rect(static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(size.x), static_cast<float>(size.y));
            // A rejected candidate has still used two draws, which moves everything placed after
            // it along the sequence.
            if (!rectsOverlap(rect, {547, 218, 296, 310})) {
                spots.push_back({kind, {rect.left, rect.top}});
                return;
            }
        }
    };
    for (int i = 0; i < 10; ++i) {
        place(NutrientKind::Glucose1, 0);
    }
    for (int i = 0; i < 5; ++i) {
        place(NutrientKind::Glucose2, 0);
    }
    place(NutrientKind::Glucose3, -200);
    place(NutrientKind::Lipid1, 0);
    // The cell is drawn last and, unlike the nutrients, is not tested against the boss.
    const int y = std::rand() % (768 - 73 + 1);
    const int x = std::rand() % (1366 - 68 + 1);
    cell = {static_cast<float>(x), static_cast<float>(y)};
    // Gives a whole number from 50 to 99.
    life = std::rand() % 50 + 50;
    return spots;
}

// Finds a seed whose set-up draws the glucose3's first candidate above the top edge, where it is
// held at the edge.
unsigned seedWithGlucose3AtTheTopEdge(const World& world) {
    // The search has no upper limit and ends only when a seed fits.
    for (unsigned seed = 1;; ++seed) {
        sf::Vector2f cell;
        int life = 0;
        // Index 15 is the glucose3, after ten glucose1 and five glucose2.
        if (replaySetUpDraws(seed, world, cell, life)[15].position.y == 0) {
            return seed;
        }
    }
}

// Whether the area lies wholly inside the 1366 by 768 field.
bool insideTheField(const sf::FloatRect& area) {
    // Touching an edge counts as inside, matching the + 1 in the drawing ranges.
    return area.left >= 0 && area.top >= 0 && area.left + area.width <= 1366 &&
           area.top + area.height <= 768;
}

TEST_F(WorldTest, TheSetUpPlacesBossNutrientsAndCellInTheOrderOfItsDraws) {
    const unsigned seed = seedWithGlucose3AtTheTopEdge(world);
    const World fresh(gameShapes(), seed);

    sf::Vector2f cellCorner;
    int life = 0;
    // Seeds the generator again, so both sequences start from the same point.
    const std::vector<ExpectedSpot> spots = replaySetUpDraws(seed, fresh, cellCorner, life);
    EXPECT_EQ(fresh.boss.area(), sf::FloatRect(547, 218, 296, 310));
    EXPECT_EQ(fresh.boss.cellsNeeded, 20u);
    EXPECT_EQ(fresh.boss.life, 100);

    // 10 + 5 + 1 + 1 nutrients; the assertion also guards the indexing below.
    ASSERT_EQ(fresh.nutrients.size(), 17u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Nutrient& nutrient = *fresh.nutrients[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(nutrient.kind, spots[i].kind);
        EXPECT_EQ(nutrient.position, spots[i].position);
        EXPECT_EQ(nutrient.size, fresh.sizeOf(spots[i].kind));
        EXPECT_FALSE(rectsOverlap(areaAt(nutrient.position, nutrient.size), fresh.boss.area()));
    }
    EXPECT_EQ(fresh.nutrients[15]->position.y, 0.0f); // held at the top edge

    ASSERT_EQ(fresh.cells.size(), 1u);
    const Cell& cell = *fresh.cells[0];
    EXPECT_EQ(cell.getPosition(), cellCorner);
    EXPECT_EQ(cell.life, life);
    EXPECT_EQ(cell.size, sf::Vector2i(68, 73));
    EXPECT_FALSE(cell.selected);

    // The rest of the set-up as a play-through starts.
    EXPECT_EQ(fresh.atp, 100.0);
    EXPECT_EQ(fresh.moveCost, 0.0);
    EXPECT_EQ(fresh.score, 0);
    EXPECT_FALSE(fresh.won);
    EXPECT_FALSE(fresh.lost);
    EXPECT_FALSE(fresh.menu.open);
    EXPECT_EQ(fresh.menu.lit, MenuEntry::None);
    EXPECT_FALSE(fresh.priceTag.has_value());
    EXPECT_TRUE(fresh.divisions.empty());
    for (const NutrientKind kind : nutrientKinds) {
        const Respawn& respawn = fresh.respawnOf(kind);
        EXPECT_EQ(respawn.countdown, respawn.period) << nameOf(kind);
    }
}

TEST_F(WorldTest, NoNutrientIsEverPlacedOverTheBossNorOutsideTheField) {
    for (int i = 0; i < 2000; ++i) {
        // Since 4 and 3 share no factor, each kind is spawned both with and without the offset.
        spawnNutrient(world, static_cast<NutrientKind>(i % 4), i % 3 == 0 ? -200 : 0);
    }
    for (const auto& nutrient : world.nutrients) {
        const sf::FloatRect area = areaAt(nutrient->position, nutrient->size);
        ASSERT_FALSE(rectsOverlap(area, world.boss.area())) << area.left << "," << area.top;
        ASSERT_TRUE(insideTheField(area)) << area.left << "," << area.top;
    }
}

TEST_F(WorldTest, OverManySeedsTheSetUpPutsTheFirstCellAndEveryNutrientInView) {
    int cornersNearAnEdge = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        const World fresh(gameShapes(), seed);
        for (const auto& nutrient : fresh.nutrients) {
            ASSERT_TRUE(insideTheField(areaAt(nutrient->position, nutrient->size)))
                << "seed " << seed;
        }
        ASSERT_TRUE(insideTheField(fresh.cells[0]->area())) << "seed " << seed;
        const sf::Vector2f cell = fresh.cells[0]->getPosition();
        // Adds 1 when the cell's right edge lies beyond 1346 or its bottom beyond 748. Without
        // this count, a rule that kept cells near the middle would pass too.
        cornersNearAnEdge += cell.x + 68 > 1366 - 20 || cell.y + 73 > 768 - 20;
    }
    // The whole field is still used: cells end up near the far edges too.
    EXPECT_GT(cornersNearAnEdge, 5);
}

TEST_F(WorldTest, RespawnsComeOncePerPeriodAndDropWhatLiesBelowZero) {
    const auto kindsOf = [&] {
        std::vector<NutrientKind> kinds;
        for (const auto& nutrient : world.nutrients) {
            kinds.push_back(nutrient->kind);
        }
        return kinds;
    };
    using K = NutrientKind;

    // One long frame spawns each due kind once, in kind order; glucose3 is not due yet.
    respawnNutrients(world, 7000.0);
    EXPECT_EQ(kindsOf(), (std::vector<K>{K::Glucose1, K::Glucose2, K::Lipid1}));
    // 3000 - 7000 leaves -4000, which is dropped: one spawn and a full period, although two
    // periods have gone by.
    EXPECT_EQ(world.respawnOf(K::Glucose1).countdown, 3000.0);
    EXPECT_EQ(world.respawnOf(K::Glucose2).countdown, 6000.0);
    EXPECT_EQ(world.respawnOf(K::Glucose3).countdown, 2000.0);
    EXPECT_EQ(world.respawnOf(K::Lipid1).countdown, 6000.0);

    // A countdown that lands exactly on zero spawns in that frame.
    world.nutrients.clear();
    respawnNutrients(world, 2000.0);
    // The others still have time left, for example 3000 - 2000 = 1000 for glucose1.
    ASSERT_EQ(world.nutrients.size(), 1u);
    EXPECT_EQ(world.nutrients[0]->kind, K::Glucose3);
    EXPECT_EQ(world.respawnOf(K::Glucose3).countdown, 9000.0);
}

TEST_F(WorldTest, TheFirstGlucose1ComesInTheFrameWhereTheFrameTimesReach3000) {
    holdRespawns();
    world.respawnOf(NutrientKind::Glucose1).countdown = 3000.0;
    double total = 0.0;
    world.step(0.0, {});
    while (world.nutrients.empty()) {
        world.step(frameMs, {});
        total += frameMs;
        // Ends the loop with a failure if nothing ever spawns.
        ASSERT_LE(total, 3100.0);
    }
    EXPECT_EQ(total, 3008.0); // 188 frames of 16 ms: the first total at or past 3000
    // The 8 ms past 3000 are not carried over, or this would be 2992.
    EXPECT_EQ(world.respawnOf(NutrientKind::Glucose1).countdown, 3000.0);
}

TEST_F(WorldTest, ADigestedLipidBreaksIntoSixGlucose2AtItsCornerAndFreesItsCells) {
    holdRespawns();
    nutrientAt(NutrientKind::Glucose1, 10, 10);
    Nutrient& first = nutrientAt(NutrientKind::Lipid1, 200, 600);
    nutrientAt(NutrientKind::Glucose3, 30, 30);
    Nutrient& second = nutrientAt(NutrientKind::Lipid1, 1000, 650);
    const Nutrient* behind = &nutrientAt(NutrientKind::Glucose2, 50, 50);
    Cell& holder = cellAt(clearX, clearY);
    // The hold is recorded on both sides, so the break-up has to clear the cell's side as well.
    first.attachedCells.push_back(&holder);
    holder.attached = true;
    holder.attachedTo = &first;
    // Set by hand to skip the five seconds of attachment; the next field pass does the break-up.
    first.digested = true;
    second.digested = true;

    updateNutrients(world, frameMs);

    ASSERT_EQ(world.nutrients.size(), 3u + 12u); // two lipids out, twelve pieces in
    // The three that stay keep their order, and the pieces go in behind them.
    EXPECT_EQ(world.nutrients[2].get(), behind);
    for (std::size_t i = 3; i < world.nutrients.size(); ++i) {
        const Nutrient& piece = *world.nutrients[i];
        // The pieces of the lipid nearer the front come first.
        const sf::Vector2f corner = i < 9 ? sf::Vector2f(200, 600) : sf::Vector2f(1000, 650);
        EXPECT_EQ(piece.position, corner) << i;
        EXPECT_EQ(piece.kind, NutrientKind::Glucose2);
        EXPECT_EQ(piece.pieces, 3u);
        // Still the full time after a 16 ms pass, because glucose on the field does not run down.
        EXPECT_EQ(piece.timeLeft, 2000.0);
    }
    EXPECT_FALSE(holder.attached);
    EXPECT_EQ(holder.attachedTo, nullptr);
}

TEST_F(WorldTest, FieldGlucoseNeverChangesAndALipidWaitsForItsCells) {
    holdRespawns();
    const Nutrient& glucose = nutrientAt(NutrientKind::Glucose1, 10, 10);
    const Nutrient& lipid = nutrientAt(NutrientKind::Lipid1, 200, 600);
    // 3200 ms, well past the 1000 ms a carried glucose1 lasts; a lipid counting down without cells
    // would be at 1800.
    runFrames(200);
    EXPECT_EQ(glucose.timeLeft, 1000.0);
    EXPECT_EQ(glucose.position, sf::Vector2f(10, 10));
    EXPECT_EQ(lipid.timeLeft, 5000.0);
}

} // namespace
