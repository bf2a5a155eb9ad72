#pragma once

#include "world/GameSpeed.hpp"

#include <ostream>

// The speed the player chose with the speed button, kept between runs in the settings folder as
// the sound's choice is: one line, the speed's name.

constexpr const char* speedFileName = "speed";

// The kept speed, or normal when none is kept. A damaged or odd file costs one line on errors
// naming it.
GameSpeed loadKeptSpeed(std::ostream& errors);

// Keeps the speed, replacing the file atomically. Nowhere to write costs one line on errors.
void keepSpeed(GameSpeed speed, std::ostream& errors);
