/*
 * Checks a forecast against the real thing: which glucose a cell would swallow on its way to a
 * point, and what that would gain. The tests lay out a small field, ask sweptBy first, then send
 * the same cell off with commands and gather what it swallows frame by frame. Asking has to come
 * first, because the played move changes the world that the question is about. Both lists hold
 * pointers into the same world and are compared as vectors, so the order of swallowing must agree
 * as well as the set.
 */
#include "support/WorldFixture.hpp"

#include "world/Digest.hpp"
#include "world/Sweep.hpp"

#include <algorithm>

namespace {

// What a move would bring, asked before it is paid, against what the cell sent that way takes.
class SweepTest : public WorldTest {
  protected:
    // A nutrient arriving while the cell is under way could be swallowed without having been
    // forecast, so respawns are held.
    void SetUp() override { holdRespawns(); }

    // The glucose the cell swallows sent to point, played out at 16 ms frames until it rests.
    std::vector<const Nutrient*> swallowedOnTheWay(Cell& cell, sf::Vector2i point) {
        cell.setSelected(true);
        // Moves are paid for in ATP and a world that runs out is lost, so the cell gets far more
        // than any way here costs.
        world.atp = 1e6;
        world.step(frameMs, {{Command::Kind::Aim, point}, {Command::Kind::Click, point}});
        std::vector<const Nutrient*> swallowed;
        // Gathered after each step and not once at the end, so that a glucose which has left
        // absorbed before the cell rests still counts. The search keeps one carried over many
        // frames from being listed twice.
        const auto takeNew = [&] {
            for (const auto& carried : cell.absorbed) {
                if (std::find(swallowed.begin(), swallowed.end(), carried.get()) ==
                    swallowed.end()) {
                    swallowed.push_back(carried.get());
                }
            }
        };
        // The step that sends the cell also moves time on by a frame, so it may already have
        // swallowed something, as when it starts on top of a glucose.
        takeNew();
        // The limit keeps a cell that never rests from hanging the test; the check after the loop
        // then reports it.
        for (int frame = 0; frame < 2000 && cell.moving; ++frame) {
            world.step(frameMs, {});
            takeNew();
        }
        EXPECT_FALSE(cell.moving) << "it never came to rest";
        return swallowed;
    }
};

TEST_F(SweepTest, NamesExactlyWhatACellSentTheSameWayTakes) {
    using K = NutrientKind;
    struct Lying {
        K kind;
        sf::Vector2f corner;
    };
    // The cell's corner comes to rest 34 left of and 36 above the point. From 100,300 to the point
    // 700,336 it therefore travels level at y 300, where a small glucose at y 372 is still touched
    // and one at 373 is not.
    const struct {
        const char* what;
        sf::Vector2f cell;
        sf::Vector2i point;
        std::vector<Lying> field;
        std::size_t swept;
        // The sizes bring 30, 90 and 210, so all three together make 330.
        double gain;
    } cases[] = {
        {"nothing on the way", {100, 300}, {700, 336}, {{K::Glucose1, {400, 500}}}, 0, 0},
        {"one small glucose", {100, 300}, {700, 336}, {{K::Glucose1, {400, 330}}}, 1, 30},
        {"all three sizes, and one off the way",
         {100, 300},
         {1000, 336},
         {{K::Glucose3, {700, 320}},
          {K::Glucose1, {300, 330}},
          {K::Glucose2, {500, 325}},
          {K::Glucose1, {500, 600}}},
         3,
         330},
        {"past a lipid, which it only holds",
         {100, 300},
         {900, 336},
         {{K::Lipid1, {400, 320}}, {K::Glucose1, {600, 330}}},
         1,
         30},
        {"grazing a glucose's edge by a pixel",
         {100, 300},
         {700, 336},
         {{K::Glucose1, {400, 372}}},
         1,
         30},
        {"beside a glucose, edge to edge",
         {100, 300},
         {700, 336},
         {{K::Glucose1, {400, 373}}},
         0,
         0},
        {"short of the target: a glucose past it",
         {100, 300},
         {300, 336},
         {{K::Glucose1, {420, 330}}},
         0,
         0},
        {"on a slant",
         {100, 100},
         {600, 500},
         {{K::Glucose1, {300, 260}}, {K::Glucose2, {420, 350}}},
         2,
         120},
        {"to the field's edge, and beyond it",
         {1200, 650},
         {1500, 760},
         {{K::Glucose1, {1340, 700}}, {K::Glucose3, {1330, 740}}},
         2,
         240},
        {"out over the left edge, from on top of a glucose",
         {0, 10},
         {-200, 46},
         {{K::Glucose1, {20, 40}}, {K::Glucose1, {200, 40}}},
         1,
         30},
    };
    for (const auto& c : cases) {
        emptyWorld(world);
        for (const Lying& lying : c.field) {
            nutrientAt(lying.kind, lying.corner.x, lying.corner.y);
        }
        Cell& cell = cellAt(c.cell.x, c.cell.y);
        cell.setSelected(true);
        const std::vector<const Nutrient*> swept = sweptBy(world, cell, c.point);
        EXPECT_EQ(sweptBySelected(world, c.point), swept) << c.what;
        EXPECT_EQ(swept.size(), c.swept) << c.what;
        EXPECT_EQ(gainOf(swept), c.gain) << c.what;
        EXPECT_EQ(swallowedOnTheWay(cell, c.point), swept) << c.what;
    }
}

TEST_F(SweepTest, AtASlowerSpeedItStepsAsTheSlowerWorldDoes) {
    // A small glucose just off the corner of a slanting way: the shorter steps of the slowest
    // world reaches it, the longer steps of the quicker ones pass it by.
    const struct {
        GameSpeed speed;
        std::size_t swept;
    } speeds[] = {{GameSpeed::Normal, 0}, {GameSpeed::Relaxed, 0}, {GameSpeed::Gentle, 1}};
    for (const auto& c : speeds) {
        emptyWorld(world);
        // A step of no time sets the speed before anything is laid out or moved, so the forecast
        // and the played way both run at it.
        world.step(0.0, {Command::setSpeed(c.speed)});
        nutrientAt(NutrientKind::Glucose1, 180, 232);
        Cell& cell = cellAt(100, 100);
        cell.setSelected(true);
        const std::vector<const Nutrient*> swept = sweptBy(world, cell, {1000, 700});
        EXPECT_EQ(swept.size(), c.swept) << speedName(c.speed);
        EXPECT_EQ(swallowedOnTheWay(cell, {1000, 700}), swept) << speedName(c.speed);
    }
}

TEST_F(SweepTest, AskingChangesNothing) {
    nutrientAt(NutrientKind::Glucose1, 400, 330);
    Cell& cell = cellAt(100, 300);
    cell.setSelected(true);
    const std::uint64_t before = digestOf(world);
    EXPECT_EQ(sweptBy(world, cell, {700, 336}).size(), 1u);
    // The farthest point an int pair can name, down and to the left, while the glucose lies to the
    // right. The low end is spelled as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(sweptBy(world, cell, {-2147483647 - 1, 2147483647}).size(), 0u);
    EXPECT_EQ(digestOf(world), before);
}

} // namespace
