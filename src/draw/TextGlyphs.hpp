#pragma once

#include "draw/DrawBatch.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/String.hpp>

#include <unordered_map>
#include <vector>

// The triangles sf::Text builds for a string in the regular style, in the text's own coordinates:
// the same corners, texture coordinates on the font's page for characterSize, and colour. Drawn
// with the text's transform and that page, they give exactly the pixels sf::Text gives.
std::vector<sf::Vertex> textTriangles(const sf::Font& font, const sf::String& string,
                                      unsigned characterSize, const sf::Color& colour);

// Whole numbers written in one font, size and colour, each laid out once and kept, so a label
// that shows the same number frame after frame costs no layout and no text object. Their glyphs
// come from a sheet of their own, a copy of the font's page, which an atlas can hold.
class NumberLabels {
  public:
    // The font must outlive the labels.
    NumberLabels(const sf::Font& font, unsigned characterSize, const sf::Color& colour);

    // Takes the digits and the minus sign from the font as it is now into the sheet, and forgets
    // every layout. Call whenever the font has been loaded.
    void reload();

    // The glyphs' image: the font's page for the size, as reload found it. Smooth, as the page.
    const sf::Texture& sheet() const { return glyphs; }

    // Draws the number in decimal, with a minus sign when negative, where an sf::Text placed at
    // position would draw it: from the sheet, or before any reload from the font's own page.
    void draw(DrawBatch& batch, long long number, const sf::Vector2f& position);

  private:
    static constexpr std::size_t keptLayouts = 1024; // far more numbers than cells ever show

    const sf::Font& font;
    unsigned characterSize;
    sf::Color colour;
    sf::Texture glyphs;
    std::unordered_map<long long, std::vector<sf::Vertex>> layouts;
};
