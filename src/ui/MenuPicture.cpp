/*
 * Draws the cell's menu and the caption beside it, and composes that caption's words. The plates
 * come from one image chosen by the lit entry, and the words are laid over them. The texts live in
 * looks.hud and are recoloured, filled or moved just before they are drawn, so what an earlier
 * frame left in them does not matter.
 */
#include "ui/MenuPicture.hpp"

#include "assets/GameAssets.hpp"
#include "ui/HudTexts.hpp"
#include "ui/Looks.hpp"
#include "world/CellMenu.hpp"
#include "world/Colony.hpp"
#include "world/FieldSize.hpp"
#include "world/WholeNumber.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cmath>

namespace {
constexpr float besideMenuPx = 8.f;
const sf::Color captionBacking(0, 0, 0, 150);
const sf::Color litInk(12, 36, 28);
const sf::Color unlitInk(225, 240, 240);

const char* menuImage(MenuEntry lit) {
    switch (lit) {
    case MenuEntry::Divide:
        return key::menuDivide;
    case MenuEntry::Remove:
        return key::menuRemove;
    case MenuEntry::None:
        break;
    }
    return key::menu;
}

// Centres the words across their entry from their measured bounds. The height comes from the
// nominal character size instead, so both entries' words sit equally high whatever letters they
// hold.
void drawWords(Looks& looks, sf::Text& words, sf::Vector2i entryCorner, bool lit) {
    words.setFillColor(lit ? litInk : unlitInk);
    const sf::FloatRect bounds = words.getLocalBounds();
    // The glyphs start bounds.left to the right of the text's position, so that offset is taken
    // off too. Rounding keeps the position on whole field pixels.
    const float left = std::round(static_cast<float>(entryCorner.x) +
                                  (CellMenu::entryWidthPx - bounds.left - bounds.width) / 2.f);
    const float top = std::round(static_cast<float>(entryCorner.y) +
                                 (CellMenu::entryHeightPx - menuWordsPx) / 2.f - 3.f);
    words.setPosition(left, top);
    looks.canvas.draw(words);
}
} // namespace

void drawMenuEntries(Looks& looks, sf::Vector2i corner, MenuEntry lit) {
    sf::Sprite plates(looks.image(menuImage(lit)));
    plates.setPosition(sf::Vector2f(corner));
    looks.canvas.draw(plates);
    // The words go after the plates, which would otherwise cover them.
    drawWords(looks, looks.hud.divideWords, corner, lit == MenuEntry::Divide);
    drawWords(looks, looks.hud.removeWords, corner + sf::Vector2i(0, CellMenu::entryHeightPx),
              lit == MenuEntry::Remove);
}

std::string menuCaption(std::optional<double> lifeSeconds, bool twoDaughters) {
    const std::string gives = std::string(twoDaughters ? "two cells of " : "one cell of ") +
                              std::to_string(shortestLifeSeconds) + "\u2013" +
                              std::to_string(longestLifeSeconds) + " s";
    // Without a life to show, the caption is only what the division gives.
    if (!lifeSeconds) {
        return gives;
    }
    // The floor of 0 keeps a negative life off the screen: -1.4 reads "life 0 s".
    return "life " + std::to_string(std::max(0ll, truncatedWhole(*lifeSeconds))) + " s \u00b7 " +
           gives;
}

void drawMenuCaption(Looks& looks, sf::Vector2i corner, const std::string& utf8) {
    sf::Text& caption = looks.hud.divides;
    const sf::String words = sf::String::fromUtf8(utf8.begin(), utf8.end());
    if (caption.getString() != words) {
        caption.setString(words);
    }
    const sf::FloatRect bounds = caption.getLocalBounds();
    // Measured from the text's position, not from its first glyph, so left + width is where the
    // words end.
    const float width = std::ceil(bounds.left + bounds.width);
    const float height = static_cast<float>(caption.getCharacterSize());
    float left = static_cast<float>(corner.x + CellMenu::entryWidthPx) + besideMenuPx;
    if (left + width > static_cast<float>(fieldWidth)) {
        // Moved to the other side, the words end 8 px before the menu's left edge.
        left = static_cast<float>(corner.x) - besideMenuPx - width;
    }
    const float top =
        std::round(static_cast<float>(corner.y) +
                   (static_cast<float>(CellMenu::entryHeightPx) - height) / 2.f - 2.f);
    // The backing reaches 4 px beyond the words on either side, and must be filled before they are
    // drawn.
    looks.canvas.fill({left - 4.f, top, width + 8.f, height + 6.f}, captionBacking);
    caption.setPosition(left, top);
    looks.canvas.draw(caption);
}
