#pragma once

#include <cmath>

// What the music and the effects share, so that they sound as one: the sample rate and the tuning.

constexpr unsigned sampleRate = 44100;
constexpr double pi = 3.141592653589793;

// The pitch a number of semitones away from A4 at 440 Hz.
inline double noteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}
