// Ten simulated minutes of random play, checking after every frame that no list or link of the
// world ever names something that is gone or counts something twice.
#include "support/WorldFixture.hpp"

#include <random>
#include <unordered_map>
#include <unordered_set>

namespace {

class WorldSoakTest : public WorldTest {
  protected:
    // The fixed seed makes a failing frame come back on the next run. Every draw shifts those
    // after it, so adding or reordering one gives a different run, and so may another standard
    // library's distributions.
    std::mt19937 random{7};

    // Both ends can come up, which is why callers picking an index pass the size less one.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    // Needs at least one cell: with none the range would be 0 to -1, which the distribution does
    // not allow. Callers check cellCount() first.
    Cell& anyCell() { return *world.cells[static_cast<std::size_t>(uniform(0, cellCount() - 1))]; }
    int cellCount() const { return static_cast<int>(world.cells.size()); }

    const Nutrient* anyLipid() {
        std::vector<const Nutrient*> lipids;
        for (const auto& nutrient : world.nutrients) {
            if (nutrient->digestion == Digestion::Attach) {
                lipids.push_back(nutrient.get());
            }
        }
        return lipids.empty() ? nullptr
                              : lipids[static_cast<std::size_t>(
                                    uniform(0, static_cast<int>(lipids.size()) - 1))];
    }

    // Sets the target on the cell itself, with no Aim or Click command going through the world's
    // step.
    static void sendTo(Cell& cell, const sf::Vector2f& point) {
        cell.setTarget(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // With food about, 40% of the orders go to a nutrient, 18% (0.6 of 0.3) to the box around the
    // middle where the big swarms are sent, and the other 42% to a point anywhere, negative
    // coordinates included.
    void randomOrder() {
        Cell& cell = anyCell();
        if (chance(0.4) && !world.nutrients.empty()) {
            const auto& food = world.nutrients[static_cast<std::size_t>(
                uniform(0, static_cast<int>(world.nutrients.size()) - 1))];
            sendTo(cell, food->position + sf::Vector2f(8, 8));
        } else if (chance(0.3)) {
            sendTo(cell,
                   {static_cast<float>(uniform(560, 830)), static_cast<float>(uniform(230, 515))});
        } else {
            sendTo(cell, {static_cast<float>(uniform(-100, 1466)),
                          static_cast<float>(uniform(-100, 868))});
        }
    }

    // Several cells at once onto one spot: how lipids get their five and the boss its twenty.
    void swarm(const sf::Vector2f& point, int cells) {
        // Cells are drawn anew each time and may repeat, so this is a number of orders and not of
        // different cells. Callers ask for more than is needed: 7 for a lipid's five, 30 for the
        // boss's twenty.
        for (int i = 0; i < cells && cellCount() > 0; ++i) {
            sendTo(anyCell(), point);
        }
    }

    // Checks links from both ends, cell to nutrient and nutrient to cell. A failed ASSERT leaves
    // just this function, so the caller has to ask HasFatalFailure() afterwards.
    void expectSoundWorld(int frame) {
        std::unordered_set<const Cell*> live;
        std::size_t touching = 0;
        for (const auto& cell : world.cells) {
            live.insert(cell.get());
            touching += cell->touchingBoss ? 1 : 0;
        }
        std::unordered_map<const Nutrient*, int> owners;
        for (const auto& nutrient : world.nutrients) {
            // Counts the lists that hold a nutrient, the field or some cell's absorbed. The later
            // check for exactly 1 catches one that was moved without being taken out of its old
            // place.
            ++owners[nutrient.get()];
        }
        for (const auto& cell : world.cells) {
            for (const auto& carried : cell->absorbed) {
                ++owners[carried.get()];
                ASSERT_EQ(carried->digestion, Digestion::Absorb) << "frame " << frame;
            }
            ASSERT_EQ(cell->attached, cell->attachedTo != nullptr) << "frame " << frame;
            if (cell->attachedTo) {
                // Must come before the next line reads through attachedTo: a pointer to a nutrient
                // that is gone is caught here by its address alone. The holders below are looked
                // up in live first for the same reason.
                ASSERT_EQ(owners.count(cell->attachedTo), 1u) << "frame " << frame;
                const auto& holders = cell->attachedTo->attachedCells;
                ASSERT_EQ(std::count(holders.begin(), holders.end(), cell.get()), 1)
                    << "frame " << frame;
            }
        }
        for (const auto& [nutrient, lists] : owners) {
            ASSERT_EQ(lists, 1) << "frame " << frame;
            for (const Cell* holder : nutrient->attachedCells) {
                ASSERT_EQ(live.count(holder), 1u) << "frame " << frame;
                ASSERT_EQ(holder->attachedTo, nutrient) << "frame " << frame;
            }
        }
        // Recounts the boss's running total from the cells' own flags, so a cell removed or
        // divided while touching it must have been taken off.
        ASSERT_EQ(world.boss.touchingCells, touching) << "frame " << frame;
        ASSERT_LE(colonySize(world), colonyCap) << "frame " << frame;
    }
};

TEST_F(WorldSoakTest, TenMinutesOfRandomPlayKeepEveryListAndLinkSound) {
    for (int i = 0; i < 40; ++i) {
        cellAt(static_cast<float>(uniform(0, 1300)), static_cast<float>(uniform(0, 700)),
               uniform(1, 99));
    }
    for (int i = 0; i < 60; ++i) {
        spawnNutrient(world, static_cast<NutrientKind>(uniform(0, 3)), 0);
    }

    constexpr double tenMinutesMs = 10 * 60 * 1000.0;
    double elapsed = 0.0;
    int frame = 0;
    std::size_t largestColony = 0;
    int lipidsBroken = 0;
    int linkedCellsRemoved = 0;
    while (elapsed < tenMinutesMs) {
        if (cellCount() > 0) {
            if (chance(0.10)) {
                randomOrder();
            }
            if (chance(0.02)) {
                anyCell().dividing = true;
            }
            if (chance(0.02)) {
                const auto index = static_cast<std::size_t>(uniform(0, cellCount() - 1));
                const Cell& leaving = *world.cells[index];
                // Read before the removal, after which the reference no longer names a cell.
                // Removing linked cells is what puts the links to the test.
                linkedCellsRemoved += (leaving.attached || leaving.touchingBoss) ? 1 : 0;
                removeCell(world, index);
            }
        }
        if (chance(0.01)) {
            if (const Nutrient* lipid = anyLipid()) {
                swarm(lipid->position + sf::Vector2f(20, 20), 7);
            }
        }
        if (chance(0.002)) {
            swarm({700, 370}, 30);
        }

        // Whole milliseconds from 0 to 50, 25 on average, so ten minutes take about 24000 frames.
        // At that number a chance of 0.002 comes up some 48 times. Frames of no time are part of
        // the test.
        const double frameTime = uniform(0, 50);
        // Counted before the step, from the flags as they stand, since nutrients that break in the
        // step could not be found in the list after it.
        const std::size_t dueToBreak =
            static_cast<std::size_t>(std::count_if(world.nutrients.begin(), world.nutrients.end(),
                                                   [](const auto& n) { return n->digested; }));
        world.step(frameTime, {});
        lipidsBroken += static_cast<int>(dueToBreak);
        elapsed += frameTime;
        ++frame;
        largestColony = std::max(largestColony, colonySize(world));
        expectSoundWorld(frame);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The run reached what it is meant to test.
    EXPECT_EQ(largestColony, colonyCap);
    // These guard against a run that passes because nothing happened: after a change to the draws
    // or the rules, the checks above could hold without a lipid broken, a linked cell removed or
    // the boss hurt.
    EXPECT_GT(lipidsBroken, 0);
    EXPECT_GT(linkedCellsRemoved, 0);
    EXPECT_LT(world.boss.life, Boss::fullLife);
    RecordProperty("frames", frame);
}

} // namespace
