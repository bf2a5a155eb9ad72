/*
 * Plays a division's frames by elapsed time; advance records the frame to show before nextFrame
 * moves on, so the last frame is shown before finished is set.
 */
#include "world/Division.hpp"

int Division::advance(double frameTime) {
    shown = current;
    elapsed += frameTime;
    if (elapsed >= divisionFrameMs) {
        nextFrame();
    }
    return shown;
}

void Division::nextFrame() {
    if (elapsed >= divisionFrameMs && !finished) {
        if (current == divisionFrameCount - 1) {
            finished = true;
        } else {
            ++current;
        }
    }
    elapsed = 0.0;
}
