#include "ui/EndScreens.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Looks.hpp"
#include "world/World.hpp"

#include <SFML/Graphics/Sprite.hpp>

namespace {
// Below the end images' panel, which spans y 240 to 500, so it covers none of their text.
constexpr float bestTopPx = 512.f;
const sf::Color bestPanelColour(0, 0, 0, 150);

void drawBestScore(const World& world, const BestShown& shown, Looks& looks) {
    if (!shown.best) {
        return;
    }
    const bool newBest = world.lost && shown.newBest;
    looks.canvas.fill({533.f, bestTopPx - 6.f, 300.f, newBest ? 86.f : 46.f}, bestPanelColour);
    looks.hud.best.setString(bestLabel(*shown.best));
    centreText(looks.hud.best, 683.f, bestTopPx);
    looks.canvas.draw(looks.hud.best);
    if (newBest) {
        looks.canvas.draw(looks.hud.newBest);
    }
}
} // namespace

void drawEndImage(const World& world, const BestShown& best, Looks& looks) {
    const char* image = world.lost ? key::gameOver : world.won ? key::won : nullptr;
    if (image) {
        looks.canvas.draw(sf::Sprite(looks.image(image)));
        drawBestScore(world, best, looks);
    }
}
