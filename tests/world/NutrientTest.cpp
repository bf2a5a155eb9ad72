/*
 * Checks nutrients on their own, without a world: the constants of each kind, the countdown that
 * update runs, and the links between a lipid and its cells. A link has two sides, the lipid's list
 * of cells and the cell's own attached flag and pointer, and the tests set both by hand where a
 * contact would. The list holds plain pointers, while the vector from attachCells owns the cells,
 * so a test keeps that vector for as long as it uses the lipid.
 */
#include "world/Nutrient.hpp"
#include "world/Cell.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<Cell> looseCell() {
    return std::make_unique<Cell>(sf::Vector2f(), sf::Vector2i(68, 73), 60.0);
}

// Cells listed on the lipid and linked to it, as a contact test leaves them.
std::vector<std::unique_ptr<Cell>> attachCells(Nutrient& lipid, int count) {
    std::vector<std::unique_ptr<Cell>> cells;
    for (int i = 0; i < count; ++i) {
        cells.push_back(looseCell());
        // The pointer stays good when the vector grows, since only the unique_ptr moves and not
        // the cell it owns.
        lipid.attachedCells.push_back(cells.back().get());
        cells.back()->attached = true;
        cells.back()->attachedTo = &lipid;
    }
    return cells;
}

TEST(NutrientTest, EachKindCarriesItsConstants) {
    // A glucose is worth 30 ATP for each of its pieces: 1, 3 and 7 pieces give 30, 90 and 210. The
    // lipid has 6 pieces and is worth 0. The time column is what timeLeft starts from.
    const struct {
        NutrientKind kind;
        const char* name;
        std::uint32_t pieces;
        Digestion digestion;
        double time;
        std::uint32_t cellsRequired;
        double respawnPeriod;
        double atpWorth;
    } kinds[] = {
        {NutrientKind::Glucose1, "glucose1", 1, Digestion::Absorb, 1000.0, 1, 3000.0, 30.0},
        {NutrientKind::Glucose2, "glucose2", 3, Digestion::Absorb, 2000.0, 2, 6000.0, 90.0},
        {NutrientKind::Glucose3, "glucose3", 7, Digestion::Absorb, 5000.0, 3, 9000.0, 210.0},
        {NutrientKind::Lipid1, "lipid1", 6, Digestion::Attach, 5000.0, 5, 6000.0, 0.0},
    };
    for (const auto& row : kinds) {
        const std::unique_ptr<Nutrient> nutrient = makeNutrient(row.kind, {12.5f, -3.0f}, {20, 21});
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(nameOf(row.kind), row.name);
        EXPECT_EQ(rulesOf(row.kind).respawnPeriodMs, row.respawnPeriod);
        EXPECT_EQ(atpWorthOf(row.kind), row.atpWorth);
        EXPECT_EQ(nutrient->pieces, row.pieces);
        EXPECT_EQ(nutrient->digestion, row.digestion);
        EXPECT_EQ(nutrient->timeLeft, row.time);
        EXPECT_EQ(nutrient->cellsRequired, row.cellsRequired);
        EXPECT_FALSE(nutrient->digested);
        EXPECT_TRUE(nutrient->attachedCells.empty());
        EXPECT_EQ(nutrient->kind, row.kind);
        EXPECT_EQ(nutrient->position, sf::Vector2f(12.5f, -3.0f));
        EXPECT_EQ(nutrient->size, sf::Vector2i(20, 21));
    }
}

TEST(NutrientTest, ALipidDigestsOnlyWhileFiveCellsHoldIt) {
    // Each row is a single update of a new lipid with 5000 ms left, so 16 ms leaves 4984, or 5000
    // if fewer than five cells hold it.
    const struct {
        int attached;
        double frameTime;
        double timeLeftAfter;
        bool digested;
    } cases[] = {
        {4, 16.0, 5000.0, false}, // too few: the time is kept
        {5, 16.0, 4984.0, false}, // enough: the full frame counts
        {6, 16.0, 4984.0, false}, // more cells are no faster
        {5, 0.0, 5000.0, false},  // the first frame changes nothing
        {5, 5000.0, 0.0, true},   // exactly zero is digested
        {5, 5016.0, -16.0, true}, // and nothing is clamped
    };
    for (const auto& row : cases) {
        const std::unique_ptr<Nutrient> lipid = makeNutrient(NutrientKind::Lipid1, {}, {});
        // Not read again, but it must have a name: the cells would be destroyed at once if the
        // result were dropped, leaving the lipid's list pointing at nothing.
        const auto cells = attachCells(*lipid, row.attached);
        lipid->update(row.frameTime);
        SCOPED_TRACE(testing::Message() << row.attached << " cells, " << row.frameTime << " ms");
        EXPECT_EQ(lipid->timeLeft, row.timeLeftAfter);
        EXPECT_EQ(lipid->digested, row.digested);
    }
}

TEST(NutrientTest, ALipidThatLosesACellPausesAndGoesOnWhereItStopped) {
    const std::unique_ptr<Nutrient> lipid = makeNutrient(NutrientKind::Lipid1, {}, {});
    auto cells = attachCells(*lipid, 5);
    lipid->update(3000.0);
    // Of the 5000 ms, 2000 are left here. With four cells listed, the next 1000 ms must not count.
    lipid->detach(cells[2].get());
    lipid->update(1000.0);
    EXPECT_EQ(lipid->timeLeft, 2000.0);

    cells.push_back(looseCell());
    // Only the list is filled, not the new cell's own links: update goes by the number of entries
    // in the list.
    lipid->attachedCells.push_back(cells.back().get());
    // Leaves 1 ms of the 2000, so the time before the pause was neither lost nor started afresh.
    lipid->update(1999.0);
    EXPECT_FALSE(lipid->digested);
    lipid->update(1.0);
    EXPECT_TRUE(lipid->digested);
}

TEST(NutrientTest, GlucoseDigestsWhateverItsListSays) {
    // This kind has cellsRequired 3 and no cell is listed, yet its 5000 ms run down: the number
    // does not hold back a nutrient that is absorbed.
    const std::unique_ptr<Nutrient> glucose = makeNutrient(NutrientKind::Glucose3, {}, {});
    glucose->update(4999.0);
    EXPECT_FALSE(glucose->digested);
    glucose->update(1.0);
    EXPECT_TRUE(glucose->digested);
}

TEST(NutrientTest, DetachReleasesOnlyTheFirstEntryOfThatCell) {
    const std::unique_ptr<Nutrient> lipid = makeNutrient(NutrientKind::Lipid1, {}, {});
    auto cells = attachCells(*lipid, 3);
    Cell* twice = cells[1].get();
    // The list is now cells 0, 1, 2, 1. Detaching cell 1 takes out the earlier entry and leaves 0,
    // 2, 1, with the order kept.
    lipid->attachedCells.push_back(twice);

    lipid->detach(twice);
    EXPECT_EQ(lipid->attachedCells, (std::vector<Cell*>{cells[0].get(), cells[2].get(), twice}));
    // The cell's own side is cleared at once, even though its second entry is still listed.
    EXPECT_FALSE(twice->attached);
    EXPECT_EQ(twice->attachedTo, nullptr);
    EXPECT_TRUE(cells[0]->attached);

    // A cell that is not listed is left as it is, links and all.
    const auto stranger = looseCell();
    Nutrient other(NutrientKind::Lipid1, {}, {});
    stranger->attached = true;
    // Linked to another lipid, so a detach that cleared the links without finding the cell in its
    // own list would show here.
    stranger->attachedTo = &other;
    lipid->detach(stranger.get());
    EXPECT_EQ(lipid->attachedCells.size(), 3u);
    EXPECT_EQ(stranger->attachedTo, &other);
}

TEST(NutrientTest, ReleaseAllFreesEveryAttachedCell) {
    const std::unique_ptr<Nutrient> lipid = makeNutrient(NutrientKind::Lipid1, {}, {});
    const auto cells = attachCells(*lipid, 5);
    lipid->releaseAll();
    EXPECT_TRUE(lipid->attachedCells.empty());
    // The cells can still be read because releasing them only undoes the links; the vector goes on
    // owning them.
    for (const auto& cell : cells) {
        EXPECT_FALSE(cell->attached);
        EXPECT_EQ(cell->attachedTo, nullptr);
    }
}

} // namespace
