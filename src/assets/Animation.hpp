#pragma once

#include "draw/DrawBatch.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <string>
#include <vector>

// One image of an animation and how long it stays current.
struct AnimationFrame {
    AnimationFrame(const sf::Sprite& sprite, double duration)
        : duration(duration), sprite(sprite) {}

    sf::Sprite getSprite() const { return sprite; }

    double duration;   // ms
    sf::Sprite sprite; // its own position is ignored: frames are drawn at Animation::position
};

// A sequence of frames played once at one position. Copies are independent; all of them share
// the registry's textures.
class Animation {
  public:
    Animation() = default;
    Animation(std::string name, std::vector<AnimationFrame> frames);

    AnimationFrame getCurrentFrame() const { return frames[static_cast<std::size_t>(current)]; }

    // Advances by frameTime and draws the frame that was current when the call began, so a change
    // of frame shows from the next call on. An animation without frames draws nothing.
    void play(double frameTime, DrawBatch& target);

    // The advancing half of play: returns the index of the frame to draw in this call. Leaves the
    // current frame once its duration is reached (at least, not more than), by one frame at most
    // per call, dropping the time beyond it; setting finished on the last frame.
    int advance(double frameTime);

    // Steps to the next frame if the current one has run its duration; always restarts the
    // elapsed time.
    void nextFrame();

    std::string name;
    double elapsed = 0.0; // ms spent on the current frame
    std::vector<AnimationFrame> frames;
    sf::Vector2f position;
    int current = 0;
    bool finished = false;    // set once the last frame has run its duration; never cleared
    bool cellExpired = false; // read only by the division that completes when this finishes
    int daughters = 2;        // cells that division leaves; fewer only at the colony's cap
};
