#include "ui/HudTexts.hpp"

namespace {

sf::Text makeText(const sf::Font& font, unsigned characterSize) {
    sf::Text text;
    text.setFont(font);
    text.setCharacterSize(characterSize);
    text.setFillColor(sf::Color::White);
    return text;
}

} // namespace

HudTexts makeHudTexts(const sf::Font& font) {
    HudTexts hud;
    hud.atp = makeText(font, 20);
    hud.atp.setPosition(10.f, 730.f);
    hud.cost = makeText(font, 10);
    hud.message = makeText(font, 15);
    hud.message.setString(notEnoughAtpMessage);
    hud.score = makeText(font, 20);
    hud.score.setPosition(1250.f, 10.f);
    return hud;
}
