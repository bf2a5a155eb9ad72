#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// The field the end-to-end tests play, from seed 1780934. Its first cell stands at (179, 340) and
// lives 95 s; nothing lies within 100 px of it, nor of its way 200 px to the right, for the first
// 20 s of play; and no nutrient comes near the score, the ATP or the buttons along the top in the
// first 30 s; a small glucose lies below it with nothing else on the way. The world's own tests
// check all of it (KnownFieldTest), so a change of the rules or of the images that moves it fails
// there first, by name.
namespace knownField {
inline constexpr unsigned seed = 1780934;
inline const std::string seedOption = "--seed=1780934";
inline const sf::Vector2i cellCorner{179, 340};
inline const sf::Vector2i cellSize{68, 73};
inline constexpr int cellLife = 95;
// The first cell and its way to the right, with 100 px around them: clear for the first 20 s.
inline const sf::FloatRect clearWay{79.f, 240.f, 518.f, 273.f};
inline constexpr double clearWaySeconds = 20;
// The score, the ATP and the buttons: clear for the first 30 s.
inline const sf::FloatRect scoreCorner{1230.f, 0.f, 136.f, 50.f};
inline const sf::FloatRect atpCorner{0.f, 715.f, 220.f, 53.f};
inline const sf::FloatRect buttonsCorner{0.f, 0.f, 208.f, 60.f};
inline constexpr double cornersClearSeconds = 30;

// A small glucose below the first cell, alone on the way there: sent to it, the cell swallows it
// alone and comes to rest on it, a step past it at most, and is paid 30 ATP about a second later.
// A game on a loaded machine draws fewer frames and its cells take longer steps; the way is clear
// for steps of up to a quarter second's frames, the longest the game makes.
inline const sf::Vector2i smallGlucoseCorner{239, 677};
// The first cell's way down to it and a step past, with 60 px around: nothing else there for the
// first 20 s.
inline const sf::FloatRect glucoseWay{119.f, 280.f, 237.f, 488.f};

// The first cell's middle, where a click lands on it.
inline sf::Vector2i cellMiddle() {
    return cellCorner + cellSize / 2;
}
} // namespace knownField
