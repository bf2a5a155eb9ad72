#pragma once

#include "world/Command.hpp"
#include "world/GameSpeed.hpp"

#include <SFML/System/Vector2.hpp>

#include <memory>
#include <optional>
#include <vector>

class World;
struct Shapes;

// Where a play-through's steps come from: the player, whose input gives the commands and whose
// steps are recorded; or a recording played back, which the player only watches. The shell steps
// its world by whichever it has, and asks it the few things in which the two differ.
class StepSource {
  public:
    virtual ~StepSource() = default;

    // The world these steps play: from the seed and the game's shapes, or the recording's.
    virtual std::unique_ptr<World> makeWorld(const Shapes& shapes) = 0;

    // Whether the player plays the world: a newcomer is shown the guide first, the score counts
    // toward the best, and a lost world restarts on a click. A play-back is watched.
    virtual bool playerPlays() const = 0;

    // A command from the player's input, for the world's next step.
    virtual void give(const Command& command) = 0;
    // The commands given since the last step.
    virtual const std::vector<Command>& pending() const = 0;
    // The speed button pressed: the next speed, from the next step on.
    virtual void cycleSpeed() = 0;
    // The speed the speed button shows for world.
    virtual GameSpeed speedShown(const World& world) const = 0;

    // Steps world by one frame: the frame time it stepped by, or nothing once there are no steps
    // left.
    virtual std::optional<double> step(World& world, double frameTime) = 0;
    // Whether the steps have run out: the last picture stays until the window closes.
    virtual bool over() const = 0;
    // How long the last frame lasted as it was played, where it must show that long; nothing
    // where the frame rate paces the frames.
    virtual std::optional<double> frameShownMs() const = 0;

    // Where the messages stand, whose commands brought them: the player's pointer, or where the
    // recording's last command was given.
    virtual sf::Vector2i messagesPoint(sf::Vector2i playerPointer) const = 0;

    // The play-through has ended with world as it stands.
    virtual void end(const World& world) = 0;
};
