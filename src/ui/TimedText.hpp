#pragma once

#include <SFML/Graphics/Text.hpp>

#include <utility>

// A message that follows the pointer until its time runs out.
struct TimedText {
    TimedText(sf::Text text, double remaining) : text(std::move(text)), remaining(remaining) {}

    sf::Text text;
    double remaining; // ms; still drawn at exactly 0, gone below it
};
