#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>

#include <optional>
#include <string>

constexpr unsigned iconSize = 32; // pixels on each side

// The 32 by 32 icon taken from the top-left corner of an image, or nothing when the image is
// smaller than that (or empty: a file that failed to load), so no pixel is read past its end.
std::optional<sf::Image> iconFrom(const sf::Image& image);

// Gives the window the icon from path; a missing, unreadable or too small file, or anything but
// a regular file, leaves it without one.
void setWindowIcon(sf::Window& window, const std::string& path);
