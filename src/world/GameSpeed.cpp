/*
 * Maps each game speed to its time share, its name and its successor; the comparison works on the
 * shares and the lookup on the names.
 */
#include "world/GameSpeed.hpp"

double timeShareOf(GameSpeed speed) {
    switch (speed) {
    case GameSpeed::Normal:
        return 1.0;
    case GameSpeed::Relaxed:
        return 0.75;
    case GameSpeed::Gentle:
        break;
    }
    return 0.5;
}

const char* speedName(GameSpeed speed) {
    switch (speed) {
    case GameSpeed::Normal:
        return "normal";
    case GameSpeed::Relaxed:
        return "relaxed";
    case GameSpeed::Gentle:
        break;
    }
    return "gentle";
}

std::optional<GameSpeed> speedNamed(const std::string& name) {
    // Searching through speedName keeps reading and writing in agreement; the match is exact, so
    // "Normal" with a capital finds nothing.
    for (const GameSpeed speed : gameSpeeds) {
        if (name == speedName(speed)) {
            return speed;
        }
    }
    return std::nullopt;
}

GameSpeed slowerOf(GameSpeed a, GameSpeed b) {
    return timeShareOf(a) <= timeShareOf(b) ? a : b;
}

GameSpeed nextSpeed(GameSpeed speed) {
    switch (speed) {
    case GameSpeed::Normal:
        return GameSpeed::Relaxed;
    case GameSpeed::Relaxed:
        return GameSpeed::Gentle;
    case GameSpeed::Gentle:
        break;
    }
    return GameSpeed::Normal;
}
