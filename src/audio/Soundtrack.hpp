#pragma once

#include <SFML/Audio/Music.hpp>

#include <string>

// Whether the audio device opened. SFML opens it when the first sound object is made; without a
// device every later OpenAL call fails, and a playing stream retries them in a busy loop.
bool audioOutputAvailable();

// Opens path to loop from its start, and plays it if play, when there is a device to play it on;
// stays silent otherwise, and when the file is missing, unreadable or not a regular file at all.
void startSoundtrack(sf::Music& music, const std::string& path, bool play);

// Plays or pauses a soundtrack that startSoundtrack opened; does nothing to one it did not.
void playSoundtrack(sf::Music& music, bool play);
