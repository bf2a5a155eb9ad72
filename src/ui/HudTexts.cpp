#include "ui/HudTexts.hpp"

#include "world/WholeNumber.hpp"

namespace {

sf::Text makeText(const sf::Font& font, unsigned characterSize) {
    sf::Text text;
    text.setFont(font);
    text.setCharacterSize(characterSize);
    text.setFillColor(sf::Color::White);
    return text;
}

std::string truncatedDecimal(double value) {
    return std::to_string(truncatedWhole(value));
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

std::string atpLabel(double atp) {
    return "ATP: " + truncatedDecimal(atp);
}

std::string costLabel(double moveCost) {
    return "cost " + truncatedDecimal(moveCost);
}

std::string scoreLabel(int score) {
    return "Score: " + std::to_string(score);
}
