#pragma once

// Reading a screenshot of the game as a player's eye would: where an image stands, and what
// number a text shows.
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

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
// candidate matches well. scale is the size on screen of one of the game's pixels.
std::optional<int> readNumber(const sf::Image& shot, const sf::Font& font, unsigned characterSize,
                              const std::string& label, sf::Vector2i position, int from, int to,
                              float scale = 1);
