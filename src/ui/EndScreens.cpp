#include "ui/EndScreens.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"

void testGameOver(Game& game) {
    game.gameOver = game.gameOver || game.atp <= 0.0;
}

void drawEndImage(Game& game) {
    const char* image = game.gameOver ? key::gameOver : game.won ? key::won : nullptr;
    if (image) {
        game.canvas.draw(sf::Sprite(textureOf(*game.registry, image)));
    }
}
