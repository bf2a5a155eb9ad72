/*
 * Chooses between a recording and the player as the source of steps; a replay path wins, and seed
 * and speed are then ignored.
 */
#include "app/StepSources.hpp"

#include "app/PlayerSteps.hpp"
#include "app/RecordedSteps.hpp"
#include "app/SpeedSetting.hpp"

#include <ctime>

std::unique_ptr<StepSource> stepSourceFor(std::optional<std::uint32_t> seed,
                                          const std::optional<std::string>& replay,
                                          std::optional<GameSpeed> speed, std::ostream& errors) {
    if (replay) {
        auto recorded = std::make_unique<RecordedSteps>(*replay, errors);
        if (!recorded->problem().empty()) {
            errors << "zymora: " << *replay << ' ' << recorded->problem() << '\n';
            return nullptr;
        }
        return recorded;
    }
    // The optional is tested, not its value, so a given seed of 0 is used as it is. Two starts
    // within the same second of the clock get the same seed.
    const std::uint32_t played = seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr));
    return std::make_unique<PlayerSteps>(played, speed ? *speed : loadKeptSpeed(errors), errors);
}
