#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// How fast the world runs. A slower game gives a slower hand the time a quick one needs: every
// rule that time drives moves by a share of each frame, as if the frame had lasted that share of
// its time, while the score still counts the time played.
enum class GameSpeed : std::uint8_t {
    Normal,  // every rule as it stands
    Relaxed, // three quarters
    Gentle,  // one half
};

constexpr std::array<GameSpeed, 3> gameSpeeds{GameSpeed::Normal, GameSpeed::Relaxed,
                                              GameSpeed::Gentle};

// The share of a frame's time the world moves by at the speed: 1, 3/4 or 1/2 (exact in binary,
// so shares of whole milliseconds add up without drift).
double timeShareOf(GameSpeed speed);

// Its name on the command line, in the settings file and in a check's line: "normal",
// "relaxed", "gentle"; and back, nothing for anything else.
const char* speedName(GameSpeed speed);
std::optional<GameSpeed> speedNamed(const std::string& name);

// The slower of two speeds.
GameSpeed slowerOf(GameSpeed a, GameSpeed b);

// The speed the button turns to next: normal, relaxed, gentle, and round again.
GameSpeed nextSpeed(GameSpeed speed);
