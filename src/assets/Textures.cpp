/*
 * Turns a possibly null texture lookup into a reference, with one shared empty texture as
 * fallback.
 */
#include "assets/Textures.hpp"

const sf::Texture& textureOf(const ResourceManager& registry, const char* key) {
    static const sf::Texture none;
    const sf::Texture* texture = registry.getTexture(key);
    return texture ? *texture : none;
}
