#pragma once

// Reading a screenshot of the game as a player's eye would: where an image stands, and what
// number a text shows.
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <SFML/Graphics/Rect.hpp>

#include <algorithm>
#include <optional>
#include <string>

// The share of the image's fully opaque pixels (a sample of them) that the shot shows unchanged,
// within a small tolerance, with the image's corner at corner. Pixels off the shot count as
// unmatched.
double opaqueShare(const sf::Image& shot, const sf::Image& image, sf::Vector2i corner);

struct Sighting {
    sf::Vector2i corner;
    double share = 0; // as opaqueShare
};
// Where the image stands wholly inside the shot with the best opaqueShare.
Sighting findImage(const sf::Image& shot, const sf::Image& image);

// The number n in [from, to] for which the text label + n, drawn white in font at characterSize
// with its corner at position, best matches the bright pixels of the shot; nothing when no
// candidate matches well. scale is the size on screen of one of the game's pixels, and position
// may lie between pixels, as a scaled text's does.
std::optional<int> readNumber(const sf::Image& shot, const sf::Font& font, unsigned characterSize,
                              const std::string& label, sf::Vector2f position, int from, int to,
                              float scale = 1);

// The colours that tell the game's things apart on any background of the field.
inline bool cellGreen(const sf::Color& c) {
    return c.g > c.r + 40 && c.g > c.b + 10;
}

inline bool rimYellow(const sf::Color& c) {
    return c.r > 200 && c.g > 200 && c.b < 150;
}

// The bounding box of the pixels within area that pass is.
template <typename Is>
std::optional<sf::IntRect> boxOf(const sf::Image& image, sf::IntRect area, Is is) {
    int left = area.left + area.width, right = -1, top = area.top + area.height, bottom = -1;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (is(image.getPixel(x, y)) && (image.getPixel(x, y).a == 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

// How many pixels within area (clipped to the image) pass is.
template <typename Is>
int countIn(const sf::Image& image, sf::IntRect area, Is is) {
    int count = 0;
    for (int y = std::max(area.top, 0); y < area.top + area.height; ++y) {
        for (int x = std::max(area.left, 0); x < area.left + area.width; ++x) {
            if (x < static_cast<int>(image.getSize().x) &&
                y < static_cast<int>(image.getSize().y)) {
                count += is(image.getPixel(x, y));
            }
        }
    }
    return count;
}
