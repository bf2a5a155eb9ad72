#pragma once

#include "app/Outcome.hpp"

#include <memory>

// Runs play-throughs one after another in this process until one ends the program, and returns
// the program's exit code: 0 when the player closed the window, 1 when a play-through could not
// be set up. Each play-through is made from the same arguments, and destroyed, with its window and
// music, before the next is made.
template <typename PlayThrough, typename... Arguments>
int runPlayThroughs(const Arguments&... arguments) {
    for (;;) {
        auto playThrough = std::make_unique<PlayThrough>(arguments...);
        const Outcome outcome = playThrough->run();
        playThrough.reset();
        switch (outcome) {
        case Outcome::Quit:
            return 0;
        case Outcome::SetupFailed:
            return 1;
        case Outcome::Restart:
            break;
        }
    }
}
