#pragma once

#include <array>
#include <cstddef>

// A fixed number of voices for the effects: OpenAL Soft has only so many sources, and more than a
// few effects at once are noise anyway.
class VoicePool {
  public:
    static constexpr std::size_t voiceCount = 16;

    // The voice to play a sound of durationMs on from nowMs: a free one, or else the one closest
    // to its end, which is cut short.
    std::size_t take(double nowMs, double durationMs);

    // Voices still sounding at nowMs.
    std::size_t busy(double nowMs) const;

  private:
    std::array<double, voiceCount> busyUntilMs{};
};
