/*
 * Places the boss on the field and drains its life while enough cells touch it.
 */
#include "world/Boss.hpp"

#include "assets/HitTests.hpp"

namespace {
constexpr double msPerLifePoint = 100.0;
} // namespace

sf::FloatRect Boss::area() const {
    return areaAt(corner, size);
}

bool stepBossLife(Boss& boss, double frameTime) {
    if (boss.touchingCells < boss.cellsNeeded) {
        return false;
    }
    // At 16 ms, 100 becomes 99.84, kept as 99.
    boss.life = static_cast<std::int32_t>(boss.life - frameTime / msPerLifePoint);
    return true;
}
