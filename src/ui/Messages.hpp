#pragma once

#include "ui/TimedText.hpp"
#include "world/Cues.hpp"

#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

class DrawBatch;

// The short messages that follow the pointer: "You don't have enough ATP !" for every refusal the
// world notes, each for 1.5 s, the newest drawn last, all at the same place.
class Messages {
  public:
    static constexpr double showMs = 1500.0;

    // A message made from the template for each refusal among notes, in order.
    void takeNotes(const Notes& notes, const sf::Text& message);
    // Ages every message by frameTime; one whose time is then below 0 goes (exactly 0 still
    // shows).
    void age(double frameTime);
    // Draws them 20 px above the pointer, which may lie outside the field.
    void draw(DrawBatch& canvas, sf::Vector2i pointer);

    bool empty() const { return shown.empty(); }

    std::vector<TimedText> shown; // oldest first
};
