#include "ui/CornerButtons.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"

#include <array>

namespace {
constexpr std::array<CornerButton, 3> buttons{CornerButton::Sound, CornerButton::Guide,
                                              CornerButton::Fullscreen};
constexpr float pictureInsetPx = 4.f;

const char* soundPicture(SoundMode mode) {
    switch (mode) {
    case SoundMode::MusicAndEffects:
        return key::soundAll;
    case SoundMode::EffectsOnly:
        return key::soundEffects;
    case SoundMode::Silent:
        break;
    }
    return key::soundOff;
}

const char* pictureOf(CornerButton button, const Game& game) {
    switch (button) {
    case CornerButton::Sound:
        return soundPicture(game.soundMode);
    case CornerButton::Guide:
        return key::guideButton;
    case CornerButton::Fullscreen:
        break;
    }
    // What a click does: leave fullscreen, or go to it.
    const bool fullscreen =
        game.desktopWindow && game.desktopWindow->shownState() == WindowState::Fullscreen;
    return fullscreen ? key::windowedButton : key::fullscreenButton;
}
} // namespace

std::optional<CornerButton> cornerButtonAt(sf::Vector2i point) {
    if (point.x < 0 || point.y < 0 || point.y >= cornerButtonSidePx) {
        return std::nullopt;
    }
    const std::size_t index = static_cast<std::size_t>(point.x / cornerButtonSidePx);
    if (index >= buttons.size()) {
        return std::nullopt;
    }
    return buttons[index];
}

sf::IntRect cornerButtonsArea() {
    return {0, 0, cornerButtonSidePx * static_cast<int>(buttons.size()), cornerButtonSidePx};
}

void drawCornerButtons(Game& game) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        sf::Sprite picture(textureOf(*game.registry, pictureOf(buttons[i], game)));
        picture.setPosition(static_cast<float>(cornerButtonSidePx) * static_cast<float>(i) +
                                pictureInsetPx,
                            pictureInsetPx);
        game.canvas.draw(picture);
    }
}
