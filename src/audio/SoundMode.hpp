#pragma once

#include <optional>
#include <ostream>
#include <string>

// What the player lets play, chosen with the sound button and kept between runs.
enum class SoundMode { MusicAndEffects, EffectsOnly, Silent };

// The button's cycle: music and effects, effects only, silent, and round again.
SoundMode nextSoundMode(SoundMode mode);

bool musicPlays(SoundMode mode);
bool effectsPlay(SoundMode mode);

constexpr const char* soundModeFileName = "sound";

// The mode's line in the settings file, and back; nothing for anything else.
std::string soundModeText(SoundMode mode);
std::optional<SoundMode> parseSoundMode(const std::string& text);

// The kept mode, or music and effects when none is kept. A damaged or odd file costs one line on
// errors naming it.
SoundMode loadSoundMode(std::ostream& errors);

// Keeps the mode in the settings folder, replacing the file atomically. Nowhere to write costs one
// line on errors.
void saveSoundMode(SoundMode mode, std::ostream& errors);
