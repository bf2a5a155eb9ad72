/*
 * Draws the end of a play-through: a full image for the outcome, then a translucent panel with the
 * score lines on top. The panel grows with the number of lines, since the best and the new-best
 * line appear only when they apply.
 */
#include "ui/EndScreens.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Looks.hpp"
#include "world/FieldSize.hpp"
#include "world/World.hpp"

#include <SFML/Graphics/Sprite.hpp>

namespace {
// Below the end images' panel, which spans y 240 to 500, so it covers none of their text: this
// play-through's score, large, the speed it was played at, then the best and whether this one set
// it.
constexpr float scoreTopPx = 512.f;
constexpr float speedTopPx = 568.f;
constexpr float bestTopPx = 604.f;
constexpr float newBestTopPx = 644.f;
constexpr float panelMarginPx = 8.f;
constexpr float panelWidthPx = 360.f;
const sf::Color endPanelColour(0, 0, 0, 150);
constexpr float middleX = static_cast<float>(fieldWidth) / 2.f;

void drawScores(const World& world, const BestShown& shown, Looks& looks) {
    // Needs a best to show as well, so the new-best line never stands without the line above it.
    const bool newBest = world.lost && shown.newBest && shown.best;
    // The panel's lower edge: 684 with the new-best line, 644 with only the best, 604 with
    // neither. Its top is at 504, so the height below comes to 140 in the middle case.
    const float bottom = newBest      ? newBestTopPx + 40.f
                         : shown.best ? bestTopPx + 40.f
                                      : speedTopPx + 36.f;
    looks.canvas.fill({middleX - panelWidthPx / 2.f, scoreTopPx - panelMarginPx, panelWidthPx,
                       bottom - scoreTopPx + panelMarginPx},
                      endPanelColour);
    sf::Text& score = looks.hud.endScore;
    score.setString(scoreLabel(world.score));
    centreText(score, middleX, scoreTopPx);
    looks.canvas.draw(score);
    const std::string played = playedAtLabel(world.slowestSpeed);
    // Decoded explicitly, because sf::String would read a plain std::string by the current locale
    // and could garble characters outside ASCII.
    looks.hud.endSpeed.setString(sf::String::fromUtf8(played.begin(), played.end()));
    centreText(looks.hud.endSpeed, middleX, speedTopPx);
    looks.canvas.draw(looks.hud.endSpeed);
    if (shown.best) {
        looks.hud.best.setString(bestLabel(*shown.best));
        centreText(looks.hud.best, middleX, bestTopPx);
        looks.canvas.draw(looks.hud.best);
    }
    if (newBest) {
        centreText(looks.hud.newBest, middleX, newBestTopPx);
        looks.canvas.draw(looks.hud.newBest);
    }
}
} // namespace

void drawEndImage(const World& world, const BestShown& best, Looks& looks) {
    // A loss takes precedence if both flags are set; with neither, nothing is drawn.
    const char* image = world.lost ? key::gameOver : world.won ? key::won : nullptr;
    if (image) {
        looks.canvas.draw(sf::Sprite(looks.image(image)));
        drawScores(world, best, looks);
    }
}
