#include "world/Boss.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BossLifeTest, EnoughCellsCostItFrameTimeOverAHundredTruncated) {
    const struct {
        std::uint32_t touching;
        std::int32_t lifeBefore;
        double frameTime;
        std::int32_t lifeAfter;
    } cases[] = {
        {19, 100, 16.0, 100}, // one short of the threshold: nothing
        {20, 100, 16.0, 99},  // any frame from 1 to 99 ms costs one point
        {20, 100, 1.0, 99},   {20, 100, 99.0, 99}, {20, 100, 100.0, 99}, // 99.0 exactly
        {20, 100, 0.0, 100},                    // a frame of no time costs nothing
        {20, 100, 250.0, 97},                   // 97.5, truncated
        {25, 1, 16.0, 0},     {20, 0, 16.0, 0}, // 0 - 0.16 truncates toward zero, to 0
        {20, -3, 150.0, -4},                    // -4.5 truncates up, to -4
    };
    for (const auto& row : cases) {
        Boss boss({296, 310}, 20);
        boss.touchingCells = row.touching;
        boss.life = row.lifeBefore;
        stepBossLife(boss, row.frameTime);
        EXPECT_EQ(boss.life, row.lifeAfter)
            << row.touching << " cells, life " << row.lifeBefore << ", " << row.frameTime << " ms";
    }
}

} // namespace
