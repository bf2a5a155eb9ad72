#pragma once

#include <string>

// Writes the game's sound effects into folder: short mono Ogg Vorbis clips in the music's key
// (A minor), each under a second and peaking below the music.
void makeEffects(const std::string& folder);
