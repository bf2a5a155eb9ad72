#pragma once

#include <cmath>

// The distance the game measures between two points, in the precision its prices and speeds were
// tuned with: differences and squares summed in single precision, the root taken in double
// precision and kept in single precision.
inline float gameDistance(float dx, float dy) {
    const float sumOfSquares = dy * dy + dx * dx;
    return static_cast<float>(std::sqrt(static_cast<double>(sumOfSquares)));
}
