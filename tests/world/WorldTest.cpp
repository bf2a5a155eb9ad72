// The world as a whole: it steps from a seed, frame times and commands alone, with no display.
#include "support/ScriptedPlayer.hpp"
#include "support/WorldFixture.hpp"
#include "world/Digest.hpp"

#include <cstdlib>

namespace {

TEST(World, StepsTenMinutesOfPlayFromASeedWithNoDisplay) {
    ASSERT_EQ(std::getenv("DISPLAY"), nullptr) << "these tests run with no display";
    World world(gameShapes(), 42);
    ScriptedPlayer player(1);
    std::size_t mostCells = 0;
    int swallowed = 0, divided = 0;
    while (world.timeMs < 10 * 60 * 1000.0) {
        world.step(player.frameTime(), player.commandsFor(world));
        mostCells = std::max(mostCells, world.cells.size());
        for (const Note& note : world.notes) {
            swallowed += note.cue == Cue::Swallow;
            divided += note.cue == Cue::Division || note.cue == Cue::Expiry;
        }
    }
    // It was played: food eaten, cells divided, and the score counted.
    EXPECT_GT(swallowed, 10);
    EXPECT_GT(divided, 2);
    EXPECT_GT(mostCells, 3u);
    EXPECT_GT(world.score, 1000);
    RecordProperty("score", world.score);
}

TEST(World, TheSameSeedFrameTimesAndCommandsGiveTheSameWorldFrameByFrame) {
    World one(gameShapes(), 7), other(gameShapes(), 7);
    ScriptedPlayer player(3);
    for (int frame = 0; frame < 6000; ++frame) {
        const double frameTime = player.frameTime();
        const std::vector<Command> commands = player.commandsFor(one);
        one.step(frameTime, commands);
        other.step(frameTime, commands);
        ASSERT_EQ(digestOf(one), digestOf(other)) << "frame " << frame;
    }
    // And another seed gives another world from the start.
    EXPECT_NE(digestOf(World(gameShapes(), 7)), digestOf(World(gameShapes(), 8)));
}

TEST_F(WorldTest, CommandsOfOneStepActOnTheWorldAsTheEarlierOnesLeftIt) {
    holdRespawns();
    Cell& cell = cellAt(200, 200);
    // Opened, lit and chosen within one frame: the menu divides the cell.
    world.step(0.0, {{Command::Kind::OpenMenu, {234, 236}},
                     {Command::Kind::Aim, {284, 254}},
                     {Command::Kind::Click, {284, 254}}});
    EXPECT_FALSE(world.menu.open);
    EXPECT_EQ(world.atp, 90.0);
    EXPECT_TRUE(world.cells.empty()) << "the cell began to divide in the same step";
    EXPECT_EQ(noted(Cue::Division), 1);
    (void)cell;

    // Selected, priced and sent within one frame.
    Cell& other = cellAt(600, 600);
    world.step(0.0, {{Command::Kind::Click, {634, 636}},
                     {Command::Kind::Aim, {600, 700}}, // 100 px from its corner: 20 ATP
                     {Command::Kind::Click, {600, 700}}});
    EXPECT_EQ(other.target, sf::Vector2f(600 - 34, 700 - 36));
    EXPECT_EQ(world.atp, 90.0 - 20.0);
}

TEST_F(WorldTest, ItsDigestChangesWithAnythingThatDecidesWhatHappensNext) {
    holdRespawns();
    cellAt(200, 200);
    nutrientAt(NutrientKind::Lipid1, 500, 600);
    EXPECT_EQ(digestOf(world), digestOf(world));
    const auto changes = [&](const char* what, auto change) {
        const std::uint64_t before = digestOf(world);
        change();
        EXPECT_NE(digestOf(world), before) << what;
    };
    changes("the ATP", [&] { world.atp += 1e-9; });
    changes("a cell's life", [&] { world.cells[0]->life -= 1e-9; });
    changes("a lipid's holder",
            [&] { world.nutrients[0]->attachedCells.push_back(world.cells[0].get()); });
    changes("the chance still to come", [&] { world.random.next(); });
    changes("the menu", [&] { world.menu.lit = MenuEntry::Remove; });
}

} // namespace
