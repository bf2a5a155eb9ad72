#include "audio/GameSounds.hpp"

#include "assets/AssetFile.hpp"
#include "audio/Soundtrack.hpp"

GameSounds::GameSounds() {
    if (!audioOutputAvailable()) {
        return; // without a device every OpenAL call fails: play nothing at all
    }
    for (std::size_t i = 0; i < cueCount; ++i) {
        hasBuffer[i] = isAssetFile(effectFiles[i]) && buffers[i].loadFromFile(effectFiles[i]) &&
                       buffers[i].getSampleCount() > 0;
    }
    for (sf::Sound& voice : voices) {
        voice.setVolume(effectVolume);
    }
}

void GameSounds::play(const std::vector<Cue>& cues, double nowMs) {
    if (cues.empty()) {
        return;
    }
    for (const Cue cue : throttle.admit(cues, nowMs)) {
        const auto i = static_cast<std::size_t>(cue);
        if (!hasBuffer[i]) {
            continue;
        }
        sf::Sound& voice =
            voices[pool.take(nowMs, buffers[i].getDuration().asMicroseconds() / 1000.0)];
        voice.stop();
        voice.setBuffer(buffers[i]);
        voice.play();
        ++effectsStarted;
    }
}

std::size_t GameSounds::voicesPlaying() const {
    std::size_t playing = 0;
    for (const sf::Sound& voice : voices) {
        playing += voice.getStatus() == sf::Sound::Playing;
    }
    return playing;
}
