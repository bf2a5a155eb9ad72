#pragma once

#include "world/Cues.hpp"

#include <array>
#include <vector>

// Which of a frame's cues are heard: a cue noted several times in one frame sounds once, and a
// cue heard less than its gap ago is dropped, so a cascade of a thousand cells stays a handful of
// sounds a second.
class CueThrottle {
  public:
    static constexpr double gapMs = 80.0;          // between two sounds of one cue
    static constexpr double bossHurtGapMs = 250.0; // the boss's tick while it is being hurt

    // The cues to sound at nowMs, each once, in the order they were first noted.
    std::vector<Cue> admit(const std::vector<Cue>& cues, double nowMs);

  private:
    std::array<double, cueCount> lastHeardMs{}; // when each cue last sounded
    std::array<bool, cueCount> heard{};         // whether it ever has
};
