/*
 * Tracks voices purely by their expected end times, without asking the audio library.
 */
#include "audio/VoicePool.hpp"

#include <algorithm>

std::size_t VoicePool::take(double nowMs, double durationMs) {
    // Free voices have end times already past, so the minimum finds one before any busy voice.
    const auto soonest = std::min_element(busyUntilMs.begin(), busyUntilMs.end());
    *soonest = std::max(nowMs, 0.0) + durationMs;
    return static_cast<std::size_t>(soonest - busyUntilMs.begin());
}

// A voice ending exactly at nowMs counts as free.
std::size_t VoicePool::busy(double nowMs) const {
    return static_cast<std::size_t>(std::count_if(busyUntilMs.begin(), busyUntilMs.end(),
                                                  [nowMs](double until) { return until > nowMs; }));
}
