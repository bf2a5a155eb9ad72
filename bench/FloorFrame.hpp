#pragma once

#include "app/Game.hpp"
#include "draw/TextureAtlas.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <map>
#include <vector>

// The pixels of the game's last frame drawn the cheapest way SFML allows: every quad of it (the
// field, the boss and its bar, each cell with its label and what it carries, the field nutrients,
// the divisions, the grains, sparks and figures of ATP, the HUD texts, the menu and the end image)
// as triangles in one vertex array per
// texture, regardless of the order in which they cover one another. What no renderer of this
// frame can get below.
class FloorFrame {
  public:
    // Takes the frame's quads from the world as the last frame left it. The atlas holds the
    // registry's images, labelGlyphs, which hold the glyphs of the cells' labels, and
    // figureGlyphs, those of the figures of ATP.
    FloorFrame(const Game& game, const TextureAtlas& atlas, const sf::Texture& labelGlyphs,
               const sf::Texture& figureGlyphs);

    // Clears, draws the arrays and displays.
    void draw(sf::RenderWindow& window) const;

    std::size_t arrays() const { return 1 + byTexture.size(); }

  private:
    void addSprite(const sf::Sprite& sprite);
    void addText(const sf::Text& text);
    void addGlyphs(const sf::Texture* texture, const std::vector<sf::Vertex>& triangles,
                   const sf::Transform& transform);
    // texSize (0, 0): every corner samples texCorner, for a solid fill.
    void addQuad(const sf::Texture* texture, const sf::Vector2f& corner, const sf::Vector2f& size,
                 const sf::Vector2f& texCorner, const sf::Vector2f& texSize,
                 const sf::Color& colour);

    void addFeedback(const Game& game, const sf::Texture& figureGlyphs);

    const TextureAtlas* atlas;
    std::vector<sf::Vertex> field; // copied, not blended: it is opaque
    const sf::Texture* fieldTexture = nullptr;
    std::map<const sf::Texture*, std::vector<sf::Vertex>> byTexture;
};
