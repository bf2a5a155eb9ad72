#pragma once

#include "assets/ResourceManager.hpp"
#include "assets/Textures.hpp"
#include "draw/DrawBatch.hpp"
#include "draw/TextGlyphs.hpp"
#include "draw/TextureAtlas.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/HudTexts.hpp"
#include "ui/WorldAtlas.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <array>
#include <memory>
#include <ostream>

// What the game draws with, and onto: the registry's images, the font and the texts of the
// screen, the glyphs of the cells' numbers and of the figures of ATP, and the canvas that batches a
// frame's draws for the window, from one atlas where it can.
class Looks {
  public:
    explicit Looks(sf::RenderTarget& target) : canvas(target) {}
    Looks(const Looks&) = delete;
    Looks& operator=(const Looks&) = delete;

    // Loads every image, the font and the glyphs, and packs the atlas. False when an image is
    // missing: nothing can stand in for it, and errors has said which, in one line. Without the
    // font the texts show nothing and the game goes on.
    bool load(std::ostream& errors);

    // Draws from now on for a window whose pixels lie on the field's as grid says: the texts
    // rasterized at their size there. The numbers' glyphs are taken again, and the atlas packed
    // again, only when their size changes.
    void fitTo(const PixelGrid& grid);

    // The image under the registry key.
    const sf::Texture& image(const char* imageKey) const { return textureOf(registry, imageKey); }

    ResourceManager registry;
    sf::Font font;
    sf::Font boldFont;
    // In bold, a pixel between the digits: a cell's life must read at a glance at its small size.
    NumberLabels lifeLabels{boldFont, lifeLabelSize, sf::Color::White, {U'-', 0, 1.f}};
    // The ATP earned and spent, "+30" and "\u221237", in white for every colour they are drawn in.
    NumberLabels figureLabels{font, figureSizePx, sf::Color::White, {U'\u2212', U'+'}};
    // The halo around a cell whose life runs out, and the rings around each size of glucose a
    // move would sweep: made from the registry's images.
    sf::Texture cellHalo;
    std::array<sf::Texture, 3> glucoseRings;
    // The registry's small images, the marks and the numbers' glyphs in one texture.
    std::unique_ptr<TextureAtlas> atlas;
    HudTexts hud;
    DrawBatch canvas; // last: it goes first, before the atlas it draws from

  private:
    // Takes the numbers' glyphs at their size on the canvas's pixels, and packs them with the
    // registry's images.
    void packAtlas();
};
