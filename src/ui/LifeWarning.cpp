/*
 * Turns a cell's remaining life into a warning level, and that level into the colour of its number
 * and of the halo that pulses around it.
 */
#include "ui/LifeWarning.hpp"

#include "ui/Pulse.hpp"

#include <cmath>

namespace {
const sf::Color soonColour(255, 190, 60);    // the ATP counter's amber
const sf::Color imminentColour(255, 84, 70); // a red that reads on the green
constexpr double soonPulseMs = 800.0;
constexpr double imminentPulseMs = 400.0;
} // namespace

LifeWarning lifeWarningOf(double lifeSeconds) {
    // The shorter limit is tested first, since a life under 5 s is also under 10 s. Both tests are
    // strict: 5.0 gives Soon and 10.0 gives None.
    return lifeSeconds < lifeImminentSeconds ? LifeWarning::Imminent
           : lifeSeconds < lifeSoonSeconds   ? LifeWarning::Soon
                                             : LifeWarning::None;
}

sf::Color lifeNumberColour(LifeWarning warning) {
    switch (warning) {
    case LifeWarning::None:
        return sf::Color::White;
    case LifeWarning::Soon:
        return soonColour;
    case LifeWarning::Imminent:
        break;
    }
    return imminentColour;
}

sf::Color lifeHaloColour(LifeWarning warning, double clockMs) {
    if (warning == LifeWarning::None) {
        return sf::Color::Transparent;
    }
    const double period = warning == LifeWarning::Soon ? soonPulseMs : imminentPulseMs;
    const double share = pulseShare(clockMs, period);
    sf::Color colour = lifeNumberColour(warning);
    // A share of 0 gives 64, 0.5 gives 160 and 1 gives 255, so the result fits a Uint8.
    colour.a = static_cast<sf::Uint8>(std::lround(64.0 + 191.0 * share));
    return colour;
}
