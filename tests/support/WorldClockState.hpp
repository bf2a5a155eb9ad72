#pragma once

#include "app/Game.hpp"

#include <cstdint>
#include <vector>

// Everything that time drives in a play-through, to compare before and after frames: equal
// means the world stood still.
struct WorldClockState {
    double atp;
    std::int32_t score;
    std::vector<sf::Vector2f> cellCorners;
    std::vector<double> cellLives;
    std::vector<double> countdowns;
    std::vector<double> messageTimes;
    std::vector<double> divisionTimes;
    std::int32_t bossLife;
    std::size_t nutrients;

    bool operator==(const WorldClockState& o) const {
        return atp == o.atp && score == o.score && cellCorners == o.cellCorners &&
               cellLives == o.cellLives && countdowns == o.countdowns &&
               messageTimes == o.messageTimes && divisionTimes == o.divisionTimes &&
               bossLife == o.bossLife && nutrients == o.nutrients;
    }
};

inline WorldClockState worldClockStateOf(const Game& game) {
    WorldClockState state{game.atp,        game.score,           {}, {}, {}, {}, {},
                          game.boss->life, game.nutrients.size()};
    for (const auto& cell : game.cells) {
        state.cellCorners.push_back(cell->getPosition());
        state.cellLives.push_back(cell->life);
    }
    state.countdowns = {game.glucose1Countdown, game.glucose2Countdown, game.glucose3Countdown,
                        game.lipid1Countdown};
    for (const TimedText& message : game.messages) {
        state.messageTimes.push_back(message.remaining);
    }
    for (const Animation& division : game.divisions) {
        state.divisionTimes.push_back(division.elapsed + 1000.0 * division.current);
    }
    return state;
}
