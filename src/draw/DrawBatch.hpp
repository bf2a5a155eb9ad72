#pragma once

#include "draw/PixelGrid.hpp"
#include "draw/TextureAtlas.hpp"

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <vector>

// What the frame draws into. Sprites, glyphs and solid rectangles that follow one another on the
// same texture with the same blend mode go out together as one vertex array (a run); with an
// atlas, images of the atlas share its texture and so its run. Anything else ends the run and is
// drawn at once. Draws reach the target in the order they were made, so whatever covered what
// before still does. A software renderer pays for every draw call and every texture change, and
// barely for the vertices.
class DrawBatch {
  public:
    explicit DrawBatch(sf::RenderTarget& target);
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    // From now on, sprites whose texture the atlas holds are drawn from the atlas, so runs of
    // different images stay one run. Null: every sprite from its own texture. Ends the run, so
    // nothing pending points into an atlas that is about to go.
    void useAtlas(const TextureAtlas* atlas);
    const TextureAtlas* atlas() const { return currentAtlas; }

    // The same pixels as target.draw(sprite, blend). A sprite without a texture draws nothing.
    // A sprite of an atlas image is drawn from the atlas wherever that shows it exactly as its
    // own texture would (see TextureAtlas), and from its own texture elsewhere.
    void draw(const sf::Sprite& sprite, const sf::BlendMode& blend = sf::BlendAlpha);

    // The area filled with the colour, as an sf::RectangleShape without outline would fill it.
    void fill(const sf::FloatRect& area, const sf::Color& colour);

    // How the field's pixels lie on the target's, for the texts it draws sharp: the target's view
    // must show the field so. One to one until told otherwise.
    void setPixelGrid(const PixelGrid& grid) { pixels = grid; }
    const PixelGrid& pixelGrid() const { return pixels; }

    // Drawn at once, after the pending run, exactly as target.draw would draw it.
    void draw(const sf::Drawable& drawable);

    // A text laid out in the field's pixels (its position, origin and character size), drawn
    // sharp: rasterized at its size in the target's own pixels, its corner on the whole pixel
    // nearest to where it would stand. One to one, exactly what target.draw(text) draws for a text
    // on a whole pixel. Drawn at once, after the pending run.
    void draw(const sf::Text& text);

    // Triangles laid out in the target's own pixels (a text's glyphs, their corner at (0, 0) and
    // their texture coordinates on texture), drawn with their corner on the whole pixel nearest to
    // where fieldCorner shows. On whole pixels and texels of an atlas image they join the run;
    // otherwise they are drawn at once.
    void drawOnPixels(const sf::Vertex* vertices, std::size_t count, const sf::Texture& texture,
                      sf::Vector2f fieldCorner);

    // The same pixels as target.draw(vertices, count, type, states). Triangles on an atlas
    // image, blended normally, whose corners all land on whole pixels and whole texels join the
    // run (glyphs of text placed on a whole pixel); any others end it and are drawn at once.
    void draw(const sf::Vertex* vertices, std::size_t count, sf::PrimitiveType type,
              const sf::RenderStates& states);

    // Sends the pending run to the target. Call before the target is displayed.
    void flush();

    // With on, every draw goes to the target at once and from its own texture, as drawing each
    // object on its own with plain SFML would: what batching must never change, to compare with.
    void drawObjectByObject(bool on);

    // Draw calls made on the target since construction.
    std::size_t drawCalls() const { return calls; }

  private:
    // The texture's place in the atlas, unless there is none to draw from.
    const TextureAtlas::Region* regionOf(const sf::Texture* texture) const;
    // Drawing object by object, sends what was just added.
    void flushOneByOne();
    // Starts a new run unless the texture and the blend mode are those of the pending one.
    void runOn(const sf::Texture* texture, const sf::BlendMode& blend);
    void appendQuad(const sf::Vector2f (&corners)[4], const sf::Vector2f (&texCoords)[4],
                    const sf::Color& colour);

    sf::RenderTarget& target;
    PixelGrid pixels;
    const TextureAtlas* currentAtlas = nullptr;
    const sf::Texture* runTexture = nullptr; // null between runs, and for untextured ones
    sf::BlendMode runBlend;
    std::vector<sf::Vertex> run;    // triangles; its storage is kept from frame to frame
    std::vector<sf::Vertex> placed; // triangles drawn on their own; storage kept likewise
    std::size_t calls = 0;
    bool oneByOne = false;
};
