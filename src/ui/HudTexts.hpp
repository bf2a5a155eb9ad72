#pragma once

#include "world/GameSpeed.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

// The play-through's texts: ATP and score in the corners, the price of a move beside the
// pointer, what a division gives beside the menu, the template of the refusal message, the pause
// veil's two lines, and the score and the best score's two lines on the end screens.
struct HudTexts {
    sf::Text atp;
    sf::Text drain;   // the colony's upkeep, beside the counter
    sf::Text speed;   // beside the score, away from normal speed
    sf::Text cost;    // the price of a move and what its way brings, beside the pointer
    sf::Text divides; // the caption beside the menu
    sf::Text divideWords;
    sf::Text removeWords;
    sf::Text message;
    sf::Text score;
    sf::Text paused;
    sf::Text pausedHint;
    sf::Text endScore;
    sf::Text endSpeed;
    sf::Text best;
    sf::Text newBest;
    sf::Text showBanner; // over a won game played back
};

constexpr const char* notEnoughAtpMessage = "You don't have enough ATP !";
constexpr const char* pausedTitle = "Paused";
constexpr const char* pausedHintLine = "Click to play on";
constexpr const char* newBestLine = "New best!";
constexpr const char* showLine = "A game won, played back \u00b7 click to return";
constexpr const char* showOverLine = "The game is won \u00b7 click to return";

// The texts as a play-through starts, all white in the given font; the cost text, bold, is empty
// at (0, 0) until a price is shown.
HudTexts makeHudTexts(const sf::Font& font);

// "ATP: " and the amount truncated toward zero: 12.9 reads "ATP: 12", -0.5 "ATP: 0", -3.7
// "ATP: -3".
std::string atpLabel(double atp);
// "cost " and the price truncated toward zero: 37.9 reads "cost 37", 0.4 "cost 0".
std::string costLabel(double moveCost);
std::string scoreLabel(int score);
// "Best: " and the score.
std::string bestLabel(int best);
// The speed as the screen names it, in UTF-8: "normal speed", "¾ speed", "½ speed".
std::string speedLabel(GameSpeed speed);
// The end screens' line: "Played at ½ speed".
std::string playedAtLabel(GameSpeed speed);

// The colony's upkeep, in UTF-8: "\u221223/s" for 23 cells, at 1 ATP a second each.
std::string drainLabel(std::size_t cells);

// Character size of the price beside the pointer, in the field's pixels: it must read at a glance
// on the smallest window.
constexpr unsigned costLabelSize = 18;

constexpr unsigned lifeLabelSize = 12; // character size of the number on each cell

// The whole seconds shown on a cell: truncated toward zero, so 0.7 reads "0", 49.98 reads "49"
// and a life just below zero still reads "0".
std::string lifeLabel(double life);

// Puts the text's middle at x and its top at y, for its current string.
void centreText(sf::Text& text, float x, float y);
