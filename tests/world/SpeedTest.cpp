#include "support/WorldFixture.hpp"

#include <cmath>

namespace {

// The world at each speed: everything time drives moves by the speed's share of the time played,
// and the score by the time played itself.
class SpeedTest : public WorldTest {
  protected:
    void SetUp() override { holdRespawns(); }
};

// What 20 s of 16 ms frames at the speed moved, in an empty world but for one resting cell and a
// swarm's count on the boss.
struct Moved {
    double worldMs;
    double life;
    double upkeep;
    std::int32_t score;
    int bossPoints;
};

Moved twentySecondsAt(GameSpeed speed) {
    World world(gameShapes(), 20261215);
    emptyWorld(world);
    holdRespawns(world);
    addCell(world, {100.f, 100.f}, 90.0);
    const Cell& cell = *world.cells.back();
    world.boss.touchingCells = Boss::cellsToHurt;
    world.boss.life = 5000;
    world.step(0.0, {Command::setSpeed(speed)});
    const double time = world.timeMs, life = cell.life, atp = world.atp;
    const std::int32_t score = world.score, bossLife = world.boss.life;
    for (int frame = 0; frame < 1250; ++frame) {
        world.step(16.0, {});
    }
    return {world.timeMs - time, life - cell.life, atp - world.atp, world.score - score,
            bossLife - world.boss.life};
}

TEST(Speeds, EverythingTimeDrivesMovesByTheSpeedsShareAndTheScoreByTheTimePlayed) {
    const struct {
        GameSpeed speed;
        double share;
    } speeds[] = {{GameSpeed::Normal, 1.0}, {GameSpeed::Relaxed, 0.75}, {GameSpeed::Gentle, 0.5}};
    for (const auto& each : speeds) {
        const Moved moved = twentySecondsAt(each.speed);
        const char* name = speedName(each.speed);
        EXPECT_NEAR(moved.worldMs, 20000.0 * each.share, 1e-9) << name;
        EXPECT_NEAR(moved.life, 20.0 * each.share, 1e-9) << name;
        EXPECT_NEAR(moved.upkeep, 20.0 * each.share, 1e-9) << name;
        // A frame's share of the score: whole 10 ms of the frame's own 16, at every speed.
        EXPECT_EQ(moved.score, 1250) << name;
        // A point a frame at normal speed, on the speed's share of the frames slower (within
        // the frame the share owed from before may bring).
        EXPECT_NEAR(moved.bossPoints, 1250 * each.share, 1.0) << name;
    }
}

TEST_F(SpeedTest, ASpeedCommandTakesEffectFromItsOwnFrame) {
    Cell& cell = cellAt(clearX, clearY, 90.0);
    runFrames(10);
    EXPECT_EQ(world.timeMs, 160.0);
    world.step(16.0, {Command::setSpeed(GameSpeed::Gentle)});
    EXPECT_EQ(world.timeMs, 168.0);
    EXPECT_NEAR(cell.life, 90.0 - 0.168, 1e-12);
    EXPECT_EQ(world.score, 11);
    world.step(16.0, {Command::setSpeed(GameSpeed::Relaxed)});
    EXPECT_EQ(world.timeMs, 180.0);
    world.step(16.0, {Command::setSpeed(GameSpeed::Normal)});
    EXPECT_EQ(world.timeMs, 196.0);
    EXPECT_EQ(world.score, 13);
}

TEST_F(SpeedTest, APlayThroughCountsAsPlayedAtTheSlowestSpeedTimeMovedItAt) {
    cellAt(clearX, clearY, 90.0);
    EXPECT_EQ(world.slowestSpeed, GameSpeed::Normal);
    // Chosen and left again while no time passed: never played at.
    world.step(0.0, {Command::setSpeed(GameSpeed::Gentle)});
    world.step(0.0, {Command::setSpeed(GameSpeed::Relaxed)});
    EXPECT_EQ(world.slowestSpeed, GameSpeed::Normal);
    runFrames(1);
    EXPECT_EQ(world.slowestSpeed, GameSpeed::Relaxed);
    world.step(16.0, {Command::setSpeed(GameSpeed::Normal)});
    EXPECT_EQ(world.slowestSpeed, GameSpeed::Relaxed);
    // After the loss the result stands, whatever the speed does behind the end screen.
    world.atp = 0.001;
    runFrames(1);
    ASSERT_TRUE(world.lost);
    world.step(16.0, {Command::setSpeed(GameSpeed::Gentle)});
    EXPECT_EQ(world.speed, GameSpeed::Gentle) << "a lost world still takes its speed";
    EXPECT_EQ(world.slowestSpeed, GameSpeed::Relaxed);
}

TEST(Speeds, TheSpeedsHaveTheirNamesAndTurnInACircle) {
    for (const GameSpeed speed : gameSpeeds) {
        EXPECT_EQ(speedNamed(speedName(speed)), speed);
    }
    EXPECT_EQ(speedNamed("fast"), std::nullopt);
    EXPECT_EQ(speedNamed("Gentle"), std::nullopt);
    EXPECT_EQ(nextSpeed(GameSpeed::Normal), GameSpeed::Relaxed);
    EXPECT_EQ(nextSpeed(GameSpeed::Relaxed), GameSpeed::Gentle);
    EXPECT_EQ(nextSpeed(GameSpeed::Gentle), GameSpeed::Normal);
}

} // namespace
