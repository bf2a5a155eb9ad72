#pragma once

#include <SFML/System/Time.hpp>

// The longest frame the world is moved on by: a suspend, a stopped process or a debugger costs
// the colony a quarter of a second at most, not the whole stall.
constexpr double longestFrameMs = 250.0;

// The frame time taken from the clock's reading: its whole milliseconds, at most longestFrameMs.
double frameTimeOf(sf::Time elapsed);
