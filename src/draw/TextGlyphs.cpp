/*
 * Lays strings out as triangles and draws whole numbers from layouts kept by value. reload sets
 * the character size and scale and copies the font's page into the labels' own texture. layoutOf
 * builds a number's triangles the first time it is asked for, and drawing and measuring both go
 * through it. Layouts are in window pixels, so the measurements divide by scale on the way out. A
 * layout is tied to the size it was made at, which is why reload has to follow a change of font or
 * grid.
 */
#include "draw/TextGlyphs.hpp"

#include <algorithm>
#include <string>

namespace {

// One glyph as sf::Text lays it: its bounds and its rectangle on the page, both widened by a
// pixel so that the smooth page's filtering has room at the edges.
constexpr float glyphPaddingPx = 1.0f;

// Adds six vertices, two triangles, for one glyph. Position and texture rectangle grow by the same
// padding, so one texel still covers one pixel: bounds.left 1 and width 6 give a quad from pen.x +
// 0 to pen.x + 8, sampling 8 texels.
void appendGlyph(std::vector<sf::Vertex>& vertices, const sf::Vector2f& pen, const sf::Glyph& glyph,
                 const sf::Color& colour) {
    constexpr float padding = glyphPaddingPx;
    const float left = glyph.bounds.left - padding;
    const float top = glyph.bounds.top - padding;
    const float right = glyph.bounds.left + glyph.bounds.width + padding;
    const float bottom = glyph.bounds.top + glyph.bounds.height + padding;

    const float u1 = static_cast<float>(glyph.textureRect.left) - padding;
    const float v1 = static_cast<float>(glyph.textureRect.top) - padding;
    const float u2 = static_cast<float>(glyph.textureRect.left + glyph.textureRect.width) + padding;
    const float v2 = static_cast<float>(glyph.textureRect.top + glyph.textureRect.height) + padding;

    vertices.emplace_back(sf::Vector2f(pen.x + left, pen.y + top), colour, sf::Vector2f(u1, v1));
    vertices.emplace_back(sf::Vector2f(pen.x + right, pen.y + top), colour, sf::Vector2f(u2, v1));
    // The bottom-left and top-right corners come twice, as a plain triangle list shares no
    // vertices between its triangles.
    vertices.emplace_back(sf::Vector2f(pen.x + left, pen.y + bottom), colour, sf::Vector2f(u1, v2));
    vertices.emplace_back(sf::Vector2f(pen.x + left, pen.y + bottom), colour, sf::Vector2f(u1, v2));
    vertices.emplace_back(sf::Vector2f(pen.x + right, pen.y + top), colour, sf::Vector2f(u2, v1));
    vertices.emplace_back(sf::Vector2f(pen.x + right, pen.y + bottom), colour,
                          sf::Vector2f(u2, v2));
}

} // namespace

std::vector<sf::Vertex> textTriangles(const sf::Font& font, const sf::String& string,
                                      unsigned characterSize, const sf::Color& colour,
                                      float gapPx) {
    std::vector<sf::Vertex> vertices;
    if (string.isEmpty()) {
        return vertices;
    }
    constexpr bool bold = false;
    const float whitespaceWidth = font.getGlyph(U' ', characterSize, bold).advance;
    const float lineSpacing = font.getLineSpacing(characterSize);
    // The pen starts one character size down: the baseline of the first line.
    sf::Vector2f pen(0.0f, static_cast<float>(characterSize));
    // Zero stands for no character before the first, and the font gives no kerning for it.
    sf::Uint32 previous = 0;
    for (const sf::Uint32 character : string) {
        // Skipped before previous is set, so kerning pairs the characters on either side of it.
        if (character == U'\r') {
            continue;
        }
        pen.x += font.getKerning(previous, character, characterSize);
        previous = character;
        if (character == U' ') {
            pen.x += whitespaceWidth;
            continue;
        }
        // A tab advances by four blanks from where the pen is, not to a tab stop, and like a blank
        // it adds no vertices and no gap.
        if (character == U'\t') {
            pen.x += whitespaceWidth * 4;
            continue;
        }
        if (character == U'\n') {
            pen.y += lineSpacing;
            pen.x = 0;
            continue;
        }
        const sf::Glyph& glyph = font.getGlyph(character, characterSize, bold);
        appendGlyph(vertices, pen, glyph, colour);
        // The gap goes on after the glyph, so it shifts only what follows: with advances of 7 and
        // a gap of 1, glyphs start at 0, 8 and 16.
        pen.x += glyph.advance + gapPx;
    }
    return vertices;
}

NumberLabels::NumberLabels(const sf::Font& font, unsigned fieldSize, const sf::Color& colour,
                           NumberSigns signs)
    : font(font), fieldSize(fieldSize), characterSize(fieldSize), colour(colour), signs(signs) {}

void NumberLabels::reload(const PixelGrid& grid) {
    layouts.clear();
    // Set before the glyphs are requested, because a font keeps a separate page for each character
    // size. A fieldSize of 8 at a vertical scale of 2.5 gives 20.
    characterSize = grid.characterSize(fieldSize);
    scale = grid.scale;
    // Every glyph a number can need, and the blank whose width sf::Text asks for, on the page
    // before it is copied: the layouts point into the copy.
    for (const char character : std::string("0123456789 ")) {
        font.getGlyph(static_cast<sf::Uint32>(character), characterSize, false);
    }
    for (const sf::Uint32 sign : {signs.minus, signs.plus}) {
        if (sign != 0) {
            font.getGlyph(sign, characterSize, false);
        }
    }
    glyphs.loadFromImage(font.getTexture(characterSize).copyToImage());
    glyphs.setSmooth(true);
}

// Zero gets no sign, even when a plus is set.
sf::String NumberLabels::text(long long number) const {
    sf::String written;
    if (number < 0) {
        written += signs.minus;
    } else if (number > 0 && signs.plus != 0) {
        written += signs.plus;
    }
    // The magnitude as unsigned: the lowest number has none as a signed one.
    const unsigned long long magnitude = number < 0 ? 0ull - static_cast<unsigned long long>(number)
                                                    : static_cast<unsigned long long>(number);
    written += std::to_string(magnitude);
    return written;
}

// The reference points into layouts: it holds until reload, or until a later call for a new number
// empties a full map.
const std::vector<sf::Vertex>& NumberLabels::layoutOf(long long number) {
    auto layout = layouts.find(number);
    if (layout == layouts.end()) {
        // Checked only when a number is missing, so the 1025th distinct number empties the map and
        // starts it again, while numbers already kept never trigger it.
        if (layouts.size() >= keptLayouts) {
            layouts.clear();
        }
        layout = layouts
                     .emplace(number,
                              textTriangles(font, text(number), characterSize, colour, signs.gapPx))
                     .first;
    }
    return layout->second;
}

void NumberLabels::draw(DrawBatch& batch, long long number, const sf::Vector2f& position) {
    drawTriangles(batch, layoutOf(number), position);
}

void NumberLabels::draw(DrawBatch& batch, long long number, const sf::Vector2f& position,
                        const sf::Color& tint) {
    const std::vector<sf::Vertex>& layout = layoutOf(number);
    // Tinting works on a copy, since the kept layout must hold the labels' own colour for later
    // draws.
    tinted.assign(layout.begin(), layout.end());
    for (sf::Vertex& vertex : tinted) {
        // Multiplies channel by channel, with 255 as one: an alpha of 255 under a tint of 128
        // becomes 128.
        vertex.color *= tint;
    }
    drawTriangles(batch, tinted, position);
}

// Takes the furthest right vertex and brings it to field pixels: 30 in the window at a horizontal
// scale of 2 is 15.
float NumberLabels::width(long long number) {
    float right = 0.0f;
    for (const sf::Vertex& vertex : layoutOf(number)) {
        right = std::max(right, vertex.position.x);
    }
    return right / scale.x;
}

// Finds the extremes of the vertices, takes the padding off again, then scales to the field: quads
// from -1 to 21 across leave 0 to 20, which is 10 wide at a scale of 2.
sf::FloatRect NumberLabels::inkOf(long long number) {
    const std::vector<sf::Vertex>& layout = layoutOf(number);
    if (layout.empty()) {
        return {};
    }
    sf::Vector2f low = layout.front().position, high = low;
    for (const sf::Vertex& vertex : layout) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // Each glyph's quad reaches a pixel beyond its ink, for the smooth page's filtering.
    low += sf::Vector2f(glyphPaddingPx, glyphPaddingPx);
    high -= sf::Vector2f(glyphPaddingPx, glyphPaddingPx);
    return {low.x / scale.x, low.y / scale.y, (high.x - low.x) / scale.x,
            (high.y - low.y) / scale.y};
}

void NumberLabels::drawTriangles(DrawBatch& batch, const std::vector<sf::Vertex>& triangles,
                                 const sf::Vector2f& position) {
    if (triangles.empty()) {
        return;
    }
    // Until reload fills the sheet its width is zero and the font's page serves instead. The
    // callers have the layout by now, so its glyphs are already on that page.
    const sf::Texture& page = glyphs.getSize().x > 0 ? glyphs : font.getTexture(characterSize);
    batch.drawOnPixels(triangles.data(), triangles.size(), page, position);
}
