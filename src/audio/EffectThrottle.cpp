/*
 * Filters each batch of effects against per-effect times kept between calls, collecting the result
 * in a fixed array.
 */
#include "audio/EffectThrottle.hpp"

#include <algorithm>

bool EffectThrottle::Admitted::holds(Effect effect) const {
    return std::find(begin(), end(), effect) != end();
}

EffectThrottle::Admitted EffectThrottle::admit(const std::vector<Effect>& effects, double nowMs) {
    Admitted admitted;
    for (const Effect effect : effects) {
        const auto i = static_cast<std::size_t>(effect);
        const double gap = effect == Effect::BossHurt ? bossHurtGapMs : gapMs;
        // The duplicate check also bounds the array, since add does not check for room itself.
        if (admitted.holds(effect) || (heard[i] && nowMs - lastHeardMs[i] < gap)) {
            continue;
        }
        // Dropped effects leave the time alone, so steady requests cannot silence an effect for
        // good.
        heard[i] = true;
        lastHeardMs[i] = nowMs;
        admitted.add(effect);
    }
    return admitted;
}
