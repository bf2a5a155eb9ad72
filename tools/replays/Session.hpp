#pragma once

#include "replay/Recording.hpp"
#include "world/World.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A play-through played by a script as the game would record it: the world stepped frame by
// frame with the script's commands, each frame, second and the end written as the recorder writes
// them. The script looks at the world to choose its commands, as a player looks at the screen;
// the recording holds only the commands.
class Session {
  public:
    // paceFrames: frames the player lets pass after each thing it does, so that one watching the
    // recording can follow it; 0 plays as fast as the world allows.
    Session(const Shapes& shapes, std::uint32_t seed, int paceFrames = 0);

    const World& world() const { return played; }

    // One frame of frameMs with commands.
    void step(std::vector<Command> commands = {}, std::uint32_t frameMs = 16);
    // Frames with no command until holds() or frames run out; whether it held.
    bool stepUntil(const std::function<bool()>& holds, int frames);
    void idle(int frames);

    // What a player does with the mouse, each in one frame.
    void select(const Cell& cell);
    // Sends the selected cells to point: the pointer there, then a click.
    void sendTo(sf::Vector2i point);
    // Opens the cell's menu and chooses the entry.
    void divide(const Cell& cell);
    void remove(const Cell& cell);
    // Turns the speed button to speed.
    void setSpeed(GameSpeed speed);
    // Selects every cell given, the first by a click and the others by clicks on them while an
    // order is far too dear to pay: refused, the clicked cell is selected besides.
    void selectAll(const std::vector<const Cell*>& cells);

    // Plays for food: sends a resting cell to the glucose that pays best for its way, until
    // holds() or frames run out. Whether it held.
    bool feedUntil(const std::function<bool()>& holds, int frames);

    // The recording as it stands, its end written.
    std::string finished();

    static sf::Vector2i middleOf(const Cell& cell) {
        return sf::Vector2i(cell.getPosition()) + cell.size / 2;
    }

    // A point where a click selects cell: inside it, and inside no cell before it in the list.
    // Nothing when the cells before it cover it all.
    std::optional<sf::Vector2i> clickPointOf(const Cell& cell) const;

  private:
    // One frame of the player's commands, then the pace's frames of none.
    void act(std::vector<Command> commands);

    World played;
    int pace;
    std::string bytes;
    std::uint32_t frames = 0;
    std::uint64_t playedMs = 0;
    std::uint32_t second = 0;
};
