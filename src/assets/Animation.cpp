/*
 * Runs an animation on elapsed time alone: advance records the frame to show, then lets nextFrame
 * move current on.
 */
#include "assets/Animation.hpp"

#include <utility>

Animation::Animation(std::vector<AnimationFrame> frames) : frames(std::move(frames)) {}

int Animation::advance(double frameTime) {
    if (frames.empty()) {
        return shown;
    }
    // Taken before the time is added: with 100 ms frames, a first call of 250 ms shows frame 0,
    // moves current to 1 and drops the remaining 150 ms.
    shown = current;
    elapsed += frameTime;
    if (elapsed >= frames[static_cast<std::size_t>(shown)].duration) {
        nextFrame();
    }
    return shown;
}

void Animation::nextFrame() {
    const int last = static_cast<int>(frames.size()) - 1;
    if (elapsed >= frames[static_cast<std::size_t>(current)].duration && !finished) {
        if (current == last) {
            // current stays on the last frame, so it remains a valid index for later calls.
            finished = true;
        } else {
            ++current;
        }
    }
    elapsed = 0.0;
}
