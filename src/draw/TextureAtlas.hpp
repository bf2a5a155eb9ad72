#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <vector>

// Copies of many small images side by side in one texture, so that sprites and glyphs of
// different images can be drawn in one draw call. The atlas keeps the addresses of its sources
// only to recognise them; it never reads them after it is built.
//
// The atlas takes the nearest texel, as the game's images do, which is also the cheapest lookup
// for a software renderer. A smooth source (a glyph page) shows exactly as by itself only where
// its quads stand on whole pixels: every screen pixel then samples the centre of one texel,
// where smooth and nearest lookups agree.
class TextureAtlas {
  public:
    // Packs every source no wider and no higher than maxSide, and a white block for solid
    // rectangles, with gaps of gapPx between them. Repeated sources are left out, since the atlas
    // does not repeat. Null when the packed images would not fit in a texture of this system.
    static std::unique_ptr<TextureAtlas> pack(const std::vector<const sf::Texture*>& sources,
                                              unsigned maxSide);

    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    const sf::Texture& texture() const { return atlas; }

    // Where a source lies in the atlas, and how it filters by itself.
    struct Region {
        sf::Vector2f corner; // its top-left pixel in the atlas
        sf::Vector2u size;   // as it was packed
        bool smooth;         // the source's own filtering
    };
    // The source's region, or null when the source is not in the atlas.
    const Region* regionOf(const sf::Texture* source) const;

    // A texture coordinate in the middle of the white block: a quad whose corners all sample it
    // is filled with its vertex colour.
    sf::Vector2f whiteTexel() const { return white; }

    static constexpr unsigned gapPx = 2;

  private:
    struct Placement {
        const sf::Texture* source;
        Region region;
    };

    TextureAtlas() = default;

    sf::Texture atlas;
    std::vector<Placement> placements;
    sf::Vector2f white;
};
