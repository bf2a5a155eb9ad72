#pragma once

#include "assets/ResourceManager.hpp"
#include "draw/TextureAtlas.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <vector>

// The registry's images as the drawing takes them.

// The texture under key. The set-up stops the game when an image is missing, so after it this
// always finds one; should it not, the answer is an empty texture, which draws nothing.
const sf::Texture& textureOf(const ResourceManager& registry, const char* key);

// One atlas for the registry's images (in the order of textureFiles, those up to
// atlasMaxImageSide) and the screen's own (the glyphs of the numbers drawn over the world, the
// marks), so the world draws from one texture. Null if it cannot be made; the world is then drawn
// image by image.
std::unique_ptr<TextureAtlas> packWorldAtlas(const ResourceManager& registry,
                                             const std::vector<const sf::Texture*>& screensOwn);
