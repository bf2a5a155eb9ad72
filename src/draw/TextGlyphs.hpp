#pragma once

#include "draw/DrawBatch.hpp"
#include "draw/PixelGrid.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/String.hpp>

#include <unordered_map>
#include <vector>

// The triangles sf::Text builds for a string in the regular style, in the text's own coordinates:
// the same corners, texture coordinates on the font's page for characterSize, and colour. Drawn
// with the text's transform and that page, they give exactly the pixels sf::Text gives; with a
// gap, each glyph after the first stands gapPx further on, in whole pixels.
std::vector<sf::Vertex> textTriangles(const sf::Font& font, const sf::String& string,
                                      unsigned characterSize, const sf::Color& colour,
                                      float gapPx = 0.f);

// How a number is written: its sign before a negative one, and before a positive one (0: none);
// and the gap between its glyphs, in the window's pixels: a pixel keeps small digits from running
// into one another.
struct NumberSigns {
    sf::Uint32 minus = U'-';
    sf::Uint32 plus = 0;
    float gapPx = 0.f;
};

// Whole numbers written in one font, size and colour, each laid out once and kept, so a label
// that shows the same number frame after frame costs no layout and no text object. They are
// rasterized at their size in the window's own pixels, so they stay sharp however the field is
// scaled. Their glyphs come from a sheet of their own, a copy of the font's page, which an atlas
// can hold.
class NumberLabels {
  public:
    // The font must outlive the labels. fieldSize is their character size in the field's pixels.
    NumberLabels(const sf::Font& font, unsigned fieldSize, const sf::Color& colour,
                 NumberSigns signs = {});

    // Takes the digits and the signs from the font as it is now, at the size the grid gives
    // fieldSize in the window's pixels, into the sheet, and forgets every layout. Call whenever
    // the font has been loaded or the grid has changed.
    void reload(const PixelGrid& grid = {});

    // The character size they are rasterized at, in the window's pixels, as reload set it.
    unsigned windowSize() const { return characterSize; }

    // The glyphs' image: the font's page for the size, as reload found it. Smooth, as the page.
    const sf::Texture& sheet() const { return glyphs; }

    // The number as the labels write it: "-3", or with signs {U'\u2212', U'+'} "\u22123", "+30".
    sf::String text(long long number) const;

    // Draws the number in decimal, with its sign, where an sf::Text of text(number) placed at
    // position (in the field's pixels) would stand, sharp as the batch draws a text: from the
    // sheet, or before any reload from the font's own page.
    void draw(DrawBatch& batch, long long number, const sf::Vector2f& position);
    // The same in another colour: the labels' own multiplied by tint, as for a label that fades.
    void draw(DrawBatch& batch, long long number, const sf::Vector2f& position,
              const sf::Color& tint);

    // How wide the number is written, in the field's pixels, from the left of the position to its
    // last glyph's right.
    float width(long long number);

    // The box its glyphs cover, in the field's pixels, from the position.
    sf::FloatRect inkOf(long long number);

  private:
    static constexpr std::size_t keptLayouts = 1024; // far more numbers than cells ever show

    const std::vector<sf::Vertex>& layoutOf(long long number);
    void drawTriangles(DrawBatch& batch, const std::vector<sf::Vertex>& triangles,
                       const sf::Vector2f& position);

    const sf::Font& font;
    unsigned fieldSize;
    unsigned characterSize;       // in the window's pixels
    sf::Vector2f scale{1.f, 1.f}; // the window's pixels in one of the field's
    sf::Color colour;
    NumberSigns signs;
    sf::Texture glyphs;
    std::unordered_map<long long, std::vector<sf::Vertex>> layouts;
    std::vector<sf::Vertex> tinted; // a layout in another colour; its storage is kept
};
