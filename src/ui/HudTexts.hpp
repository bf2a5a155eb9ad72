#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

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
