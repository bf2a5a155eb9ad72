#include "app/Soundtrack.hpp"

#include <AL/alc.h>

bool audioOutputAvailable() {
    return alcGetCurrentContext() != nullptr;
}

void startSoundtrack(sf::Music& music, const std::string& path) {
    if (!audioOutputAvailable() || !music.openFromFile(path)) {
        return;
    }
    music.setLoop(true);
    music.play();
}
