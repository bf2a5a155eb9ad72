/*
 * Cuts a fixed-size icon from an image file's corner and hands its pixels to the window.
 */
#include "window/WindowIcon.hpp"

#include "assets/AssetFile.hpp"

std::optional<sf::Image> iconFrom(const sf::Image& image) {
    if (image.getSize().x < iconSize || image.getSize().y < iconSize) {
        return std::nullopt;
    }
    sf::Image icon;
    icon.create(iconSize, iconSize);
    icon.copy(image, 0, 0, sf::IntRect(0, 0, iconSize, iconSize));
    return icon;
}

void setWindowIcon(sf::Window& window, const std::string& path) {
    sf::Image image;
    if (isAssetFile(path)) {
        image.loadFromFile(path);
    }
    // An image never loaded is 0 by 0, so iconFrom refuses it and setIcon is not called.
    if (const std::optional<sf::Image> icon = iconFrom(image)) {
        window.setIcon(iconSize, iconSize, icon->getPixelsPtr());
    }
}
