/*
 * Lists the textures the registry has, then the screen's own, and hands the list to the packer.
 */
#include "ui/WorldAtlas.hpp"

#include "assets/GameAssets.hpp"

std::unique_ptr<TextureAtlas> packWorldAtlas(const ResourceManager& registry,
                                             const std::vector<const sf::Texture*>& screensOwn) {
    std::vector<const sf::Texture*> images;
    for (const TextureFile& file : textureFiles) {
        // A file with no texture is skipped, so the registry adds no null.
        if (const sf::Texture* texture = registry.getTexture(file.key)) {
            images.push_back(texture);
        }
    }
    images.insert(images.end(), screensOwn.begin(), screensOwn.end());
    return TextureAtlas::pack(images, atlasMaxImageSide);
}
