/*
 * Filters each batch of cues by time, remembering per cue when it was last admitted.
 */
#include "audio/CueThrottle.hpp"

#include <algorithm>

std::vector<Cue> CueThrottle::admit(const std::vector<Cue>& cues, double nowMs) {
    std::vector<Cue> admitted;
    for (const Cue cue : cues) {
        const auto i = static_cast<std::size_t>(cue);
        const double gap = cue == Cue::BossHurt ? bossHurtGapMs : gapMs;
        if (std::find(admitted.begin(), admitted.end(), cue) != admitted.end() ||
            (heard[i] && nowMs - lastHeardMs[i] < gap)) {
            continue;
        }
        // Only an admitted cue restarts its gap: heard at 0 and dropped at 50, it passes again at
        // 80.
        heard[i] = true;
        lastHeardMs[i] = nowMs;
        admitted.push_back(cue);
    }
    return admitted;
}
