#include "app/FrameClock.hpp"

#include <algorithm>

double frameTimeOf(sf::Time elapsed) {
    // A clock read backwards (it is monotonic, but a test may hand in anything) moves nothing.
    const double wholeMs = static_cast<double>(std::max<sf::Int32>(elapsed.asMilliseconds(), 0));
    return std::min(wholeMs, longestFrameMs);
}
