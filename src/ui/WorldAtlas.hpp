#pragma once

#include "assets/ResourceManager.hpp"
#include "draw/TextureAtlas.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <vector>

// One atlas for the registry's images (in the order of textureFiles, those up to
// atlasMaxImageSide) and the screen's own (the glyphs of the numbers drawn over the world, the
// marks), so the world draws from one texture. Null if it cannot be made; the world is then drawn
// image by image.
std::unique_ptr<TextureAtlas> packWorldAtlas(const ResourceManager& registry,
                                             const std::vector<const sf::Texture*>& screensOwn);
