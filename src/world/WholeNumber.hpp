#pragma once

#include <algorithm>
#include <cmath>

// A number as the game shows it: truncated toward zero to a whole number. Converting a double
// beyond long long's range is undefined, so such values (and NaN, as 0) are held inside it first;
// no play comes near the limit.
inline long long truncatedWhole(double value) {
    constexpr double limit = 9.0e18;
    return static_cast<long long>(std::isnan(value) ? 0.0 : std::clamp(value, -limit, limit));
}
