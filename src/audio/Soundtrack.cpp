/*
 * Opens a looping music stream when a device is present, and switches it between playing and
 * paused.
 */
#include "audio/Soundtrack.hpp"

#include "assets/AssetFile.hpp"

#include <AL/alc.h>

bool audioOutputAvailable() {
    return alcGetCurrentContext() != nullptr;
}

void startSoundtrack(sf::Music& music, const std::string& path, bool play) {
    // The checks run left to right, so nothing is opened without a device.
    if (!audioOutputAvailable() || !isAssetFile(path) || !music.openFromFile(path)) {
        return;
    }
    music.setLoop(true);
    playSoundtrack(music, play);
}

void playSoundtrack(sf::Music& music, bool play) {
    if (music.getDuration() == sf::Time::Zero) {
        return; // never opened: nothing to play, and a stream without a device would spin
    }
    // Calling play on a stream already playing would restart it from the beginning; pausing keeps
    // the position for later.
    if (play && music.getStatus() != sf::Music::Playing) {
        music.play();
    } else if (!play && music.getStatus() == sf::Music::Playing) {
        music.pause();
    }
}
