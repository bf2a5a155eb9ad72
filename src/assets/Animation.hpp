#pragma once

#include <SFML/System/Vector2.hpp>

#include <vector>

// One image of an animation and how long it stays current.
struct AnimationFrame {
    AnimationFrame(const char* image, double duration) : duration(duration), image(image) {}

    double duration;   // ms
    const char* image; // the registry key of its picture, drawn at Animation::position
};

// A sequence of frames played once at one position: only its time. What it shows is drawn from
// shown, so an animation runs with no window at all. Copies are independent.
class Animation {
  public:
    Animation() = default;
    explicit Animation(std::vector<AnimationFrame> frames);

    // Advances by frameTime and returns the index of the frame that was current when the call
    // began, which is the one this call shows (kept in shown): a change of frame shows from the
    // next call on. Leaves the current frame once its duration is reached (at least, not more
    // than), by one frame at most per call, dropping the time beyond it; sets finished on the
    // last frame. An animation without frames does nothing and shows nothing.
    int advance(double frameTime);

    // Steps to the next frame if the current one has run its duration; always restarts the
    // elapsed time.
    void nextFrame();

    double elapsed = 0.0; // ms spent on the current frame
    std::vector<AnimationFrame> frames;
    sf::Vector2f position;
    int current = 0;
    int shown = 0;            // the frame the last advance showed
    bool finished = false;    // set once the last frame has run its duration; never cleared
    bool cellExpired = false; // read only by the division that completes when this finishes
    int daughters = 2;        // cells that division leaves; fewer only at the colony's cap
};
