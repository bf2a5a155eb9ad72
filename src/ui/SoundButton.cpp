/*
 * Tells whether a point lies on the sound button and draws the picture that matches the game's
 * sound mode.
 */
#include "ui/SoundButton.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"

namespace {
const sf::Vector2f pictureCorner(4.f, 4.f);

const char* pictureOf(SoundMode mode) {
    switch (mode) {
    case SoundMode::MusicAndEffects:
        return key::soundAll;
    case SoundMode::EffectsOnly:
        return key::soundEffects;
    case SoundMode::Silent:
        // Silent leaves the switch and takes the return below, which also gives every path a
        // picture.
        break;
    }
    return key::soundOff;
}
} // namespace

bool onSoundButton(sf::Vector2i point) {
    return point.x >= 0 && point.y >= 0 && point.x < soundButtonSidePx &&
           point.y < soundButtonSidePx;
}

void drawSoundButton(Game& game) {
    // The picture starts at (4, 4), while the square that takes clicks starts at (0, 0).
    sf::Sprite picture(textureOf(*game.registry, pictureOf(game.soundMode)));
    picture.setPosition(pictureCorner);
    game.canvas.draw(picture);
}
