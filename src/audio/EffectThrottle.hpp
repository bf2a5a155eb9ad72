#pragma once

#include "audio/Effects.hpp"

#include <array>
#include <vector>

// Which of a frame's effects are heard: an effect asked for several times in one frame sounds
// once, and one heard less than its gap ago is dropped, so a cascade of a thousand cells stays a
// handful of sounds a second.
class EffectThrottle {
  public:
    static constexpr double gapMs = 80.0;          // between two sounds of one effect
    static constexpr double bossHurtGapMs = 250.0; // the boss's tick while it is being hurt

    // The effects to sound at nowMs, each once, in the order they were first asked for. Each at
    // most once: a frame's never need more room than there are effects, so no frame allocates.
    class Admitted {
      public:
        const Effect* begin() const { return effects.data(); }
        const Effect* end() const { return effects.data() + count; }
        bool holds(Effect effect) const;
        void add(Effect effect) { effects[count++] = effect; }

      private:
        std::array<Effect, effectCount> effects{};
        std::size_t count = 0;
    };
    Admitted admit(const std::vector<Effect>& effects, double nowMs);

  private:
    std::array<double, effectCount> lastHeardMs{}; // when each effect last sounded
    std::array<bool, effectCount> heard{};         // whether it ever has
};
