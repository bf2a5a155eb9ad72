#include "assets/GameAssets.hpp"

const sf::Texture& textureOf(const ResourceManager& registry, const char* key) {
    static const sf::Texture none;
    const sf::Texture* texture = registry.getTexture(key);
    return texture ? *texture : none;
}

std::unique_ptr<TextureAtlas> packWorldAtlas(const ResourceManager& registry,
                                             const sf::Texture& labelGlyphs) {
    std::vector<const sf::Texture*> images;
    for (const TextureFile& file : textureFiles) {
        if (const sf::Texture* texture = registry.getTexture(file.key)) {
            images.push_back(texture);
        }
    }
    images.push_back(&labelGlyphs);
    return TextureAtlas::pack(images, atlasMaxImageSide);
}

Animation makeDivisionAnimation(const ResourceManager& registry) {
    std::vector<AnimationFrame> frames;
    for (const char* frameKey :
         {key::cell1, key::cell2, key::cell3, key::cell4, key::cell5, key::cell6}) {
        frames.emplace_back(sf::Sprite(textureOf(registry, frameKey)), divisionFrameMs);
    }
    return Animation(key::divisionAnimation, std::move(frames));
}
