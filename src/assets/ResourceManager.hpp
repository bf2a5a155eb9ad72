#pragma once

#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <string>
#include <unordered_map>

// A play-through's textures, each found by an exact, case-sensitive key. A key is registered once:
// a second registration under the same key keeps the first entry. Stored textures never move
// while the registry lives, so sprites may point at them.
class ResourceManager {
  public:
    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Loads the whole image at path; a file that cannot be loaded registers nothing (SFML says why
    // on its error stream), and anything but a regular file is not even opened.
    void loadTexture(const std::string& path, std::string key);
    // The texture under key, or null.
    const sf::Texture* getTexture(const std::string& key) const;

  private:
    std::unordered_map<std::string, std::unique_ptr<sf::Texture>> textures;
};
