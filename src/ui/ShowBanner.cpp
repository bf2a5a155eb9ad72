/*
 * Fills the banner's text for a game still playing or one that is over, centres it at the top of
 * the field and draws it on a dark backing.
 */
#include "ui/ShowBanner.hpp"

#include "ui/HudTexts.hpp"
#include "ui/Looks.hpp"
#include "world/FieldSize.hpp"

#include <cmath>

namespace {
const sf::Color bannerBacking(0, 0, 0, 170);
constexpr float topPx = 10.f;
constexpr float bannerPaddingPx = 10.f;
} // namespace

void drawShowBanner(Looks& looks, bool over) {
    sf::Text& banner = looks.hud.showBanner;
    const std::string utf8 = over ? showOverLine : showLine;
    banner.setString(sf::String::fromUtf8(utf8.begin(), utf8.end()));
    const float middle = static_cast<float>(fieldWidth) / 2.f;
    // Centring works from the current string, so the string is set first. The global bounds below
    // then include the new position.
    centreText(banner, middle, topPx);
    const sf::FloatRect bounds = banner.getGlobalBounds();
    looks.canvas.fill({std::round(bounds.left - bannerPaddingPx), topPx - 4.f,
                       std::round(bounds.width + 2 * bannerPaddingPx),
                       static_cast<float>(banner.getCharacterSize()) + 14.f},
                      bannerBacking);
    looks.canvas.draw(banner);
}
