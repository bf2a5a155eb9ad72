#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

class Feedback;
class Looks;

// The colours of the figures: ATP earned, a pale green as bright as the white texts, and ATP
// spent.
inline const sf::Color earnedColour(170, 255, 170);
inline const sf::Color spentColour(255, 130, 110);

// Character size of the floating figures, the ATP counter's own.
constexpr unsigned figureSizePx = 20;

// Draws over the world and under the texts: the grains sinking into their cells, the bursts where
// something broke, and the figures rising over the cells that earned.
void drawFieldFeedback(const Feedback& feedback, Looks& looks);

// Draws the gains and the spends over the ATP counter, rising from just above it: the gains at
// its left, the spends beside them. They leave the counter's own line clear, where it is read.
void drawCounterFeedback(const Feedback& feedback, Looks& looks);

// Where a figure's text stands, on a whole pixel so that its glyphs join the frame's run: over a
// cell, and by the counter.
sf::Vector2f earnedFigurePlace(const sf::Vector2f& from, double ageMs, float width);
sf::Vector2f counterFigurePlace(bool gain, double ageMs);
