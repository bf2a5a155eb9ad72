#pragma once

#include <SFML/Graphics/Color.hpp>

// How the ATP counter warns that a loss is near: in a warning colour below 20 ATP, pulsing below
// 10, and with a short sound when ATP first falls below 10.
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

// Follows the ATP from step to step and says when the warning sound is due: the first time it
// falls below 10, and again only after it has climbed back to 20 or more, so that ATP that hovers
// about 10 does not sound again and again. A lost play-through has its own sound.
class AtpWarning {
  public:
    // The ATP after a step; true when the sound is due now.
    bool watch(double atp, bool lost);

    AtpLevel level() const { return current; }

  private:
    AtpLevel current = AtpLevel::Plenty;
    bool armed = true;
};
