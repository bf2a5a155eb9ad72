/*
 * Copies a game's time-driven values into a plain struct, so that a test can take one snapshot,
 * let frames pass, take another and compare the two with ==.
 */
#pragma once

#include "app/Game.hpp"

#include <cstdint>
#include <vector>

// Everything that time drives in a play-through, to compare before and after frames: equal
// means the world stood still.
struct WorldClockState {
    double atp;
    std::int32_t score;
    double timeMs;
    std::vector<sf::Vector2f> cellCorners;
    std::vector<double> cellLives;
    std::vector<double> countdowns;
    std::vector<double> messageTimes;
    std::vector<double> divisionTimes;
    std::int32_t bossLife;
    std::size_t nutrients;

    bool operator==(const WorldClockState& o) const {
        // Doubles are compared exactly, with no tolerance; vectors differ in length too, so a cell
        // come or gone shows.
        return atp == o.atp && score == o.score && timeMs == o.timeMs &&
               cellCorners == o.cellCorners && cellLives == o.cellLives &&
               countdowns == o.countdowns && messageTimes == o.messageTimes &&
               divisionTimes == o.divisionTimes && bossLife == o.bossLife &&
               nutrients == o.nutrients;
    }
};

inline WorldClockState worldClockStateOf(const Game& game) {
    const World& world = game.world();
    // Filled by position: the five empty braces are the vectors, in the order the struct declares
    // them.
    WorldClockState state{world.atp, world.score,     world.timeMs,          {}, {}, {}, {},
                          {},        world.boss.life, world.nutrients.size()};
    for (const auto& cell : world.cells) {
        state.cellCorners.push_back(cell->getPosition());
        state.cellLives.push_back(cell->life);
    }
    for (const Respawn& respawn : world.respawns) {
        state.countdowns.push_back(respawn.countdown);
    }
    for (const TimedText& message : game.screen().messages.shown) {
        state.messageTimes.push_back(message.remaining);
    }
    for (const Division& division : world.divisions) {
        // Folds step and time into one number: current 2 with elapsed 30 gives 2030, so a change
        // of step shows even where elapsed starts again.
        state.divisionTimes.push_back(division.elapsed + 1000.0 * division.current);
    }
    return state;
}
