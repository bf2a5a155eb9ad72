/*
 * Sorts an ATP amount into a warning level and gives that level its colour, blending two reds over
 * time for the critical one.
 */
#include "ui/AtpWarning.hpp"

#include "ui/Pulse.hpp"

#include <cmath>

namespace {
const sf::Color plentyColour = sf::Color::White;
const sf::Color lowColour(255, 190, 60);
const sf::Color criticalColour(255, 72, 56);
const sf::Color criticalBrightColour(255, 200, 190);
constexpr double pulseMs = 500.0;

// The difference is taken as int, so to may be below from. A share of 0.5 between 72 and 200 gives
// 136.
sf::Uint8 between(sf::Uint8 from, sf::Uint8 to, double share) {
    return static_cast<sf::Uint8>(std::lround(from + (to - from) * share));
}
} // namespace

AtpLevel atpLevelOf(double atp) {
    // Critical is tested first because such amounts are also below lowAtp; exactly 10 is Low.
    return atp < criticalAtp ? AtpLevel::Critical : atp < lowAtp ? AtpLevel::Low : AtpLevel::Plenty;
}

sf::Color atpColour(AtpLevel level, double clockMs) {
    switch (level) {
    case AtpLevel::Plenty:
        return plentyColour;
    case AtpLevel::Low:
        return lowColour;
    case AtpLevel::Critical:
        break;
    }
    const double share = pulseShare(clockMs, pulseMs);
    return {between(criticalColour.r, criticalBrightColour.r, share),
            between(criticalColour.g, criticalBrightColour.g, share),
            between(criticalColour.b, criticalBrightColour.b, share)};
}
