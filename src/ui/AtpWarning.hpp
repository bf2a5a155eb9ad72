#pragma once

#include <SFML/Graphics/Color.hpp>

// How the ATP counter warns that a loss is near: in a warning colour below 20 ATP, pulsing below
// 10. (The sound that goes with it is the audio's.)
enum class AtpLevel {
    Plenty,   // 20 or more
    Low,      // below 20
    Critical, // below 10
};

constexpr double lowAtp = 20.0;
constexpr double criticalAtp = 10.0;

AtpLevel atpLevelOf(double atp);

// The counter's colour at the level, clockMs into the screen's own time: white with plenty, amber
// when low, and when critical a red that pulses brighter and back twice a second or so.
sf::Color atpColour(AtpLevel level, double clockMs);
