#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

// The play-through's four texts: ATP and score in the corners, the price of a move beside the
// pointer, and the template of the refusal message.
struct HudTexts {
    sf::Text atp;
    sf::Text cost;
    sf::Text message;
    sf::Text score;
};

constexpr const char* notEnoughAtpMessage = "You don't have enough ATP !";

// The texts as a play-through starts, all white in the given font; the cost text is empty at
// (0, 0) until a price is shown.
HudTexts makeHudTexts(const sf::Font& font);

// "ATP: " and the amount truncated toward zero: 12.9 reads "ATP: 12", -0.5 "ATP: 0", -3.7
// "ATP: -3".
std::string atpLabel(double atp);
// "cost " and the price truncated toward zero: 37.9 reads "cost 37", 0.4 "cost 0".
std::string costLabel(double moveCost);
std::string scoreLabel(int score);
