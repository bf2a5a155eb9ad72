/*
 * A latch with two thresholds: 9 fires it once, 15 changes nothing, 20 rearms it.
 */
#include "audio/LowAtpCue.hpp"

bool LowAtpCue::due(double atp, bool lost) {
    if (atp >= rearmsAtAtp) {
        armed = true;
        return false;
    }
    if (atp < soundsBelowAtp && armed) {
        // A losing step uses up the warning too.
        armed = false;
        return !lost;
    }
    return false;
}
