#include "world/Boss.hpp"

#include <algorithm>
#include <utility>

namespace {
constexpr float barMarginPx = 2.0f;
constexpr double msPerLifePoint = 100.0;
} // namespace

Boss::Boss(sf::Sprite sprite, sf::Sprite lifeSprite, std::uint32_t cellsNeeded)
    : sprite(std::move(sprite)), lifeSprite(std::move(lifeSprite)), cellsNeeded(cellsNeeded) {}

void Boss::draw(DrawBatch& target) const {
    target.draw(sprite);
    target.draw(lifeSprite);
    // Past zero the bar stays empty rather than growing out of its frame to the left.
    const sf::Vector2f corner = lifeSprite.getPosition() + sf::Vector2f(barMarginPx, barMarginPx);
    target.fill({corner.x, corner.y, static_cast<float>(std::max(life, 0)),
                 static_cast<float>(lifeSprite.getTextureRect().height -
                                    2 * static_cast<int>(barMarginPx))},
                sf::Color::Red);
}

bool stepBossLife(Boss& boss, double frameTime) {
    if (boss.touchingCells < boss.cellsNeeded) {
        return false;
    }
    boss.life = static_cast<std::int32_t>(boss.life - frameTime / msPerLifePoint);
    return true;
}
