#include "ui/EndScreens.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"

void testWon(Game& game) {
    if (!game.won && game.boss && game.boss->life <= 0) {
        game.won = true;
        game.cues.push_back(Cue::Won);
    }
}

void testGameOver(Game& game) {
    if (!game.gameOver && game.atp <= 0.0) {
        game.gameOver = true;
        game.cues.push_back(Cue::Lost);
    }
}

namespace {
// Below the end images' panel, which spans y 240 to 500, so it covers none of their text.
constexpr float bestTopPx = 512.f;
const sf::Color bestPanelColour(0, 0, 0, 150);

void drawBestScore(Game& game) {
    if (!game.bestScore) {
        return;
    }
    const bool newBest = game.gameOver && game.newBest;
    game.canvas.fill({533.f, bestTopPx - 6.f, 300.f, newBest ? 86.f : 46.f}, bestPanelColour);
    game.hud.best.setString(bestLabel(*game.bestScore));
    centreText(game.hud.best, 683.f, bestTopPx);
    game.canvas.draw(game.hud.best);
    if (newBest) {
        game.canvas.draw(game.hud.newBest);
    }
}
} // namespace

void drawEndImage(Game& game) {
    const char* image = game.gameOver ? key::gameOver : game.won ? key::won : nullptr;
    if (image) {
        game.canvas.draw(sf::Sprite(textureOf(*game.registry, image)));
        drawBestScore(game);
    }
}
