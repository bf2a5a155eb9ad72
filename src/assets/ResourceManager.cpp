#include "assets/ResourceManager.hpp"

#include "assets/AssetFile.hpp"

#include <utility>

void ResourceManager::loadTexture(const std::string& path, std::string key) {
    if (!isAssetFile(path)) {
        return; // nothing SFML could load, and a FIFO or a folder would hang its loader
    }
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->loadFromFile(path)) {
        return;
    }
    textures.emplace(std::move(key), std::move(texture));
}

const sf::Texture* ResourceManager::getTexture(const std::string& key) const {
    const auto found = textures.find(key);
    return found == textures.end() ? nullptr : found->second.get();
}
