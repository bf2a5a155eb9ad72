#pragma once

#include "assets/Outline.hpp"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <ostream>
#include <string>

class ResourceManager;

// What the world's rules need of the game's images: their sizes, which are the areas the things
// of the world cover, and the cell's outline, which a click on a cell must land in. Never their
// pixels, so the world steps with no window and no display.
struct Shapes {
    sf::Vector2i cell; // "cell1": every look of a cell and every frame of its division
    sf::Vector2i glucose1;
    sf::Vector2i glucose2;
    sf::Vector2i glucose3;
    sf::Vector2i lipid1;
    sf::Vector2i boss;
    Outline cellOutline;
};

// The cell images' outline, read from the game's own text once.
const Outline& gameCellOutline();

// The shapes of the registry's images.
Shapes shapesOf(const ResourceManager& registry);

// The shapes of the image files under folder (the game's data folder, "" for the working one),
// read without a display. Nothing when an image cannot be read, and one line on errors naming it.
std::optional<Shapes> loadShapes(const std::string& folder, std::ostream& errors);
