#pragma once

#include "assets/ResourceManager.hpp"

#include <SFML/Graphics/Texture.hpp>

// The texture under key. The set-up stops the game when an image is missing, so after it this
// always finds one; should it not, the answer is an empty texture, which draws nothing.
const sf::Texture& textureOf(const ResourceManager& registry, const char* key);
