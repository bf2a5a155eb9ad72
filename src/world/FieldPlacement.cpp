#include "world/FieldPlacement.hpp"

#include "world/FieldSize.hpp"
#include "world/Random.hpp"

#include <algorithm>

namespace {
// A draw mapped to the corners at which length fits in side, from 0 up.
int cornerWithin(int draw, unsigned side, int length) {
    const int room = std::max(static_cast<int>(side) - length + 1, 1);
    return draw % room;
}
} // namespace

sf::Vector2f randomCornerInField(Random& random, sf::Vector2i pictureSize, int yOffset) {
    const int y = std::max(cornerWithin(random.next(), fieldHeight, pictureSize.y) + yOffset, 0);
    const int x = cornerWithin(random.next(), fieldWidth, pictureSize.x);
    return {static_cast<float>(x), static_cast<float>(y)};
}
