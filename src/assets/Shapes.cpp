/*
 * Collects the sizes of a fixed set of images, together with the parsed cell outline, into a
 * Shapes value. The sizes come either from textures already registered or from image files decoded
 * in memory, and both routes walk the same key-to-member table so they fill the same fields.
 */
#include "assets/Shapes.hpp"

#include "assets/AssetFile.hpp"
#include "assets/GameAssets.hpp"
#include "assets/ResourceManager.hpp"

#include <SFML/Graphics/Image.hpp>

#include <array>
#include <utility>

namespace {
// The images whose sizes the rules use, and where each goes.
constexpr std::array<std::pair<const char*, sf::Vector2i Shapes::*>, 6> sized{{
    {key::cell1, &Shapes::cell},
    {key::glucose1, &Shapes::glucose1},
    {key::glucose2, &Shapes::glucose2},
    {key::glucose3, &Shapes::glucose3},
    {key::lipid1, &Shapes::lipid1},
    {key::boss, &Shapes::boss},
}};

// Wrapping one side in std::string makes the comparison go by characters; two const char pointers
// would compare addresses.
const char* pathOf(const char* imageKey) {
    for (const TextureFile& file : textureFiles) {
        if (std::string(file.key) == imageKey) {
            return file.path;
        }
    }
    return "";
}
} // namespace

// Parsed on the first call; later calls return a reference to the same object, which lasts until
// the program ends.
const Outline& gameCellOutline() {
    static const Outline outline = parseOutline(cellOutlineText);
    return outline;
}

// An image the registry lacks raises no error here: its size stays (0, 0).
Shapes shapesOf(const ResourceManager& registry) {
    Shapes shapes;
    for (const auto& [imageKey, member] : sized) {
        if (const sf::Texture* texture = registry.getTexture(imageKey)) {
            shapes.*member = sf::Vector2i(texture->getSize());
        }
    }
    shapes.cellOutline = gameCellOutline();
    return shapes;
}

// Stops at the first image that fails, so a caller gets either every size or nothing, never a
// partly filled Shapes.
std::optional<Shapes> loadShapes(const std::string& folder, std::ostream& errors) {
    Shapes shapes;
    for (const auto& [imageKey, member] : sized) {
        const std::string path =
            folder.empty() ? pathOf(imageKey) : folder + "/" + pathOf(imageKey);
        sf::Image image;
        if (!isAssetFile(path) || !image.loadFromFile(path)) {
            errors << imageProblem(path) << '\n';
            return std::nullopt;
        }
        shapes.*member = sf::Vector2i(image.getSize());
    }
    shapes.cellOutline = gameCellOutline();
    return shapes;
}
