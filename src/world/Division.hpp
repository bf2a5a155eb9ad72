#pragma once

#include <SFML/System/Vector2.hpp>

// A division plays this many frames, each for at least divisionFrameMs; what each shows is the
// ui's to draw.
constexpr int divisionFrameCount = 6;
constexpr double divisionFrameMs = 120.0;

// A cell pinching in two where it stood: its frames played once, then the daughters it leaves.
// Copies are independent.
struct Division {
    // Advances by frameTime and returns the frame that was current when the call began, which is
    // the one this call shows (kept in shown): a change of frame shows from the next call on.
    // Leaves the current frame once divisionFrameMs is reached (at least, not more than), by one
    // frame at most per call, dropping the time beyond it; sets finished on the last frame.
    int advance(double frameTime);

    // Steps to the next frame if the current one has run its time; always restarts the elapsed
    // time.
    void nextFrame();

    sf::Vector2f position; // the dividing cell's corner
    double elapsed = 0.0;  // ms spent on the current frame
    int current = 0;
    int shown = 0;            // the frame the last advance showed
    bool finished = false;    // set once the last frame has run its time; never cleared
    bool cellExpired = false; // the dividing cell had run out of life: its daughters live briefly
    int daughters = 2;        // cells it leaves; fewer only at the colony's cap

    // Its state, every field above in a fixed order, for a digest of the world.
    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(position), visit(elapsed), visit(current), visit(shown), visit(finished);
        visit(cellExpired), visit(daughters);
    }
};
