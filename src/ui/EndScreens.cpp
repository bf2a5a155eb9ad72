#include "ui/EndScreens.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Looks.hpp"
#include "world/World.hpp"

#include <SFML/Graphics/Sprite.hpp>

namespace {
// Below the end images' panel, which spans y 240 to 500, so it covers none of their text: this
// play-through's score, large, then the best and whether this one set it.
constexpr float scoreTopPx = 512.f;
constexpr float bestTopPx = 574.f;
constexpr float newBestTopPx = 614.f;
constexpr float panelMarginPx = 8.f;
constexpr float panelWidthPx = 360.f;
const sf::Color panelColour(0, 0, 0, 150);

void drawScores(const World& world, const BestShown& shown, Looks& looks) {
    const bool newBest = world.lost && shown.newBest && shown.best;
    const float bottom = newBest      ? newBestTopPx + 40.f
                         : shown.best ? bestTopPx + 40.f
                                      : scoreTopPx + 60.f;
    looks.canvas.fill({683.f - panelWidthPx / 2.f, scoreTopPx - panelMarginPx, panelWidthPx,
                       bottom - scoreTopPx + panelMarginPx},
                      panelColour);
    sf::Text& score = looks.hud.endScore;
    score.setString(scoreLabel(world.score));
    centreText(score, 683.f, scoreTopPx);
    looks.canvas.draw(score);
    if (shown.best) {
        looks.hud.best.setString(bestLabel(*shown.best));
        centreText(looks.hud.best, 683.f, bestTopPx);
        looks.canvas.draw(looks.hud.best);
    }
    if (newBest) {
        centreText(looks.hud.newBest, 683.f, newBestTopPx);
        looks.canvas.draw(looks.hud.newBest);
    }
}
} // namespace

void drawEndImage(const World& world, const BestShown& best, Looks& looks) {
    const char* image = world.lost ? key::gameOver : world.won ? key::won : nullptr;
    if (image) {
        looks.canvas.draw(sf::Sprite(looks.image(image)));
        drawScores(world, best, looks);
    }
}
