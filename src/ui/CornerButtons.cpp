/*
 * Lays out, hit-tests and draws the row of corner buttons. One array gives the order for both
 * clicks and pictures, so a button's index fixes its square and its drawing place alike.
 */
#include "ui/CornerButtons.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Looks.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <array>

namespace {
constexpr std::array<CornerButton, 4> buttons{CornerButton::Sound, CornerButton::Guide,
                                              CornerButton::Fullscreen, CornerButton::Speed};
constexpr float pictureInsetPx = 4.f;
} // namespace

std::optional<CornerButton> cornerButtonAt(sf::Vector2i point) {
    // Negative x must go before the division: -5 / 48 is 0 in C++ and would hit the first button.
    if (point.x < 0 || point.y < 0 || point.y >= cornerButtonSidePx) {
        return std::nullopt;
    }
    // x = 100 gives index 2, the fullscreen button; x = 192 gives 4, past the end.
    const std::size_t index = static_cast<std::size_t>(point.x / cornerButtonSidePx);
    if (index >= buttons.size()) {
        return std::nullopt;
    }
    return buttons[index];
}

sf::IntRect cornerButtonsArea() {
    return {0, 0, cornerButtonSidePx * static_cast<int>(buttons.size()), cornerButtonSidePx};
}

const char* speedPicture(GameSpeed speed) {
    switch (speed) {
    case GameSpeed::Normal:
        return key::speedNormal;
    case GameSpeed::Relaxed:
        return key::speedRelaxed;
    case GameSpeed::Gentle:
        break;
    }
    // Reached by Gentle, and by a value outside the enumerators, so the result is never null.
    return key::speedGentle;
}

void drawCornerButtons(Looks& looks, const CornerButtonLooks& shown) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Stays null for a button without a case below, so a new entry in buttons needs one.
        const char* picture = nullptr;
        switch (buttons[i]) {
        case CornerButton::Sound:
            picture = shown.sound;
            break;
        case CornerButton::Guide:
            picture = key::guideButton;
            break;
        case CornerButton::Fullscreen:
            picture = shown.fullscreen ? key::windowedButton : key::fullscreenButton;
            break;
        case CornerButton::Speed:
            picture = speedPicture(shown.speed);
            break;
        }
        sf::Sprite sprite(looks.image(picture));
        sprite.setPosition(static_cast<float>(cornerButtonSidePx) * static_cast<float>(i) +
                               pictureInsetPx,
                           pictureInsetPx);
        looks.canvas.draw(sprite);
    }
}
