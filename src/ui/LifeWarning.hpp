#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

// How a cell shows that its life is about to run out, when it will split into two cells of 10 s:
// its number turns amber under 10 s and red under 5 s, and a halo around its outline pulses, the
// quicker the nearer the end.
enum class LifeWarning {
    None,     // 10 s or more
    Soon,     // under 10 s
    Imminent, // under 5 s
};

constexpr double lifeSoonSeconds = 10.0;
constexpr double lifeImminentSeconds = 5.0;

LifeWarning lifeWarningOf(double lifeSeconds);

// The number's colour: white, amber, red.
sf::Color lifeNumberColour(LifeWarning warning);

// The halo's colour at clockMs of the screen's time, its opacity pulsing from a quarter to full
// and back, once in 800 ms when soon and once in 400 ms when imminent; transparent without a
// warning.
sf::Color lifeHaloColour(LifeWarning warning, double clockMs);
