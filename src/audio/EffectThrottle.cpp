#include "audio/EffectThrottle.hpp"

#include <algorithm>

std::vector<Effect> EffectThrottle::admit(const std::vector<Effect>& effects, double nowMs) {
    std::vector<Effect> admitted;
    for (const Effect effect : effects) {
        const auto i = static_cast<std::size_t>(effect);
        const double gap = effect == Effect::BossHurt ? bossHurtGapMs : gapMs;
        if (std::find(admitted.begin(), admitted.end(), effect) != admitted.end() ||
            (heard[i] && nowMs - lastHeardMs[i] < gap)) {
            continue;
        }
        heard[i] = true;
        lastHeardMs[i] = nowMs;
        admitted.push_back(effect);
    }
    return admitted;
}
