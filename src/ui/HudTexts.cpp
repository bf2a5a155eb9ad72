#include "ui/HudTexts.hpp"

#include <algorithm>
#include <cmath>

namespace {

sf::Text makeText(const sf::Font& font, unsigned characterSize) {
    sf::Text text;
    text.setFont(font);
    text.setCharacterSize(characterSize);
    text.setFillColor(sf::Color::White);
    return text;
}

std::string truncatedDecimal(double value) {
    // Converting a double beyond long long's range is undefined; no play comes near the limit.
    constexpr double limit = 9.0e18;
    const double inRange = std::isnan(value) ? 0.0 : std::clamp(value, -limit, limit);
    return std::to_string(static_cast<long long>(inRange));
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
