/*
 * Loads one buffer per effect, then plays requests in three stages: the throttle picks the
 * effects, the pool picks a voice for each, and that voice is pointed at the effect's buffer.
 */
#include "audio/GameSounds.hpp"

#include "assets/AssetFile.hpp"
#include "audio/Soundtrack.hpp"

GameSounds::GameSounds() {
    // The check needs an SFML sound object to exist already, as that opens the device; GameAudio
    // declares its music before its sounds for this to hold.
    if (!audioOutputAvailable()) {
        return; // without a device every OpenAL call fails: play nothing at all
    }
    mixer = std::make_unique<Mixer>();
    for (std::size_t i = 0; i < effectCount; ++i) {
        sf::SoundBuffer& buffer = mixer->buffers[i];
        hasBuffer[i] = isAssetFile(effectFiles[i]) && buffer.loadFromFile(effectFiles[i]) &&
                       buffer.getSampleCount() > 0;
    }
    for (sf::Sound& voice : mixer->voices) {
        voice.setVolume(effectVolume);
    }
}

void GameSounds::play(const std::vector<Effect>& effects, double nowMs) {
    if (effects.empty() || !mixer) {
        return;
    }
    for (const Effect effect : throttle.admit(effects, nowMs)) {
        const auto i = static_cast<std::size_t>(effect);
        // The throttle has already counted this effect as heard, but it takes no voice and is not
        // added to the started count.
        if (!hasBuffer[i]) {
            continue;
        }
        const sf::SoundBuffer& buffer = mixer->buffers[i];
        // The pool works in milliseconds, so a buffer of 250000 microseconds books its voice for
        // 250.0.
        sf::Sound& voice =
            mixer->voices[pool.take(nowMs, buffer.getDuration().asMicroseconds() / 1000.0)];
        voice.stop();
        voice.setBuffer(buffer);
        voice.play();
        ++effectsStarted;
    }
}

std::size_t GameSounds::voicesPlaying() const {
    std::size_t playing = 0;
    if (!mixer) {
        return 0;
    }
    for (const sf::Sound& voice : mixer->voices) {
        playing += voice.getStatus() == sf::Sound::Playing;
    }
    return playing;
}
