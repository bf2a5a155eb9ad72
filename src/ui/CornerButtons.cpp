#include "ui/CornerButtons.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Looks.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <array>

namespace {
constexpr std::array<CornerButton, 3> buttons{CornerButton::Sound, CornerButton::Guide,
                                              CornerButton::Fullscreen};
constexpr float pictureInsetPx = 4.f;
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

void drawCornerButtons(Looks& looks, const CornerButtonLooks& shown) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const char* picture = buttons[i] == CornerButton::Sound   ? shown.sound
                              : buttons[i] == CornerButton::Guide ? key::guideButton
                              : shown.fullscreen                  ? key::windowedButton
                                                                  : key::fullscreenButton;
        sf::Sprite sprite(looks.image(picture));
        sprite.setPosition(static_cast<float>(cornerButtonSidePx) * static_cast<float>(i) +
                               pictureInsetPx,
                           pictureInsetPx);
        looks.canvas.draw(sprite);
    }
}
