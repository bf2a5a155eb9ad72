#pragma once

#include <SFML/System/Vector2.hpp>

class Random;

// Where things appear on the field at random.

// A corner at which a picture of pictureSize lies wholly inside the 1366 by 768 field. Draws
// twice, y first: y = draw % (768 - height + 1) + yOffset, but not above the top edge, then
// x = draw % (1366 - width + 1). A picture larger than the field keeps its corner at 0 on that
// side. The order and number of draws are what a seed replays.
sf::Vector2f randomCornerInField(Random& random, sf::Vector2i pictureSize, int yOffset);
