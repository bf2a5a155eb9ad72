/*
 * Starts the looping music, or returns without a word when there is no OpenAL context, regular
 * file or readable track.
 */
#include "app/Soundtrack.hpp"

#include "assets/AssetFile.hpp"

#include <AL/alc.h>

bool audioOutputAvailable() {
    return alcGetCurrentContext() != nullptr;
}

void startSoundtrack(sf::Music& music, const std::string& path) {
    if (!audioOutputAvailable() || !isAssetFile(path) || !music.openFromFile(path)) {
        return;
    }
    music.setLoop(true);
    music.play();
}
