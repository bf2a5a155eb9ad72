#pragma once

#include "app/StepSource.hpp"
#include "world/GameSpeed.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

// The steps of a play-through: the recording's at replay when there is one, or the player's, of a
// world from seed (the clock's second without one) at speed (the kept choice without one). Nothing
// when the recording cannot be played back, which errors has said in one line.
std::unique_ptr<StepSource> stepSourceFor(std::optional<std::uint32_t> seed,
                                          const std::optional<std::string>& replay,
                                          std::optional<GameSpeed> speed, std::ostream& errors);
