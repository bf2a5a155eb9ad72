#pragma once

#include <cmath>

// How far into a pulse of periodMs the screen's clock stands: 0 at the pulse's start and end, 1
// at its middle, rising and falling smoothly, so that a warning breathes rather than blinks.
inline double pulseShare(double clockMs, double periodMs) {
    constexpr double fullTurn = 6.283185307179586;
    return 0.5 - 0.5 * std::cos(fullTurn * std::fmod(clockMs, periodMs) / periodMs);
}
