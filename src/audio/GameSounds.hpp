#pragma once

#include "audio/EffectThrottle.hpp"
#include "audio/Effects.hpp"
#include "audio/VoicePool.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <memory>
#include <vector>

// The effects' loudness, under the music's full volume of 100.
constexpr float effectVolume = 60.f;

// The game's sound effects: one buffer per effect, played through a bounded pool of voices as the
// throttle lets them through. An effect whose file is missing, odd or unreadable, or every effect
// when there is no audio device, stays silent and the game goes on.
class GameSounds {
  public:
    GameSounds(); // loads the effects
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;

    // Sounds the frame's effects that the throttle admits at nowMs of the world's time.
    void play(const std::vector<Effect>& effects, double nowMs);

    // Whether the effect's file is loaded.
    bool loaded(Effect effect) const { return hasBuffer[static_cast<std::size_t>(effect)]; }
    // Voices sounding now, as OpenAL reports them.
    std::size_t voicesPlaying() const;
    // Effects started since construction: what the throttle let through with a buffer to play.
    std::size_t started() const { return effectsStarted; }

  private:
    // Made only with a device: without one, every buffer and voice made asks OpenAL for a name
    // it cannot give, and SFML reports each failure on stderr.
    struct Mixer {
        std::array<sf::SoundBuffer, effectCount> buffers;
        std::array<sf::Sound, VoicePool::voiceCount> voices; // after the buffers: gone before them
    };
    std::unique_ptr<Mixer> mixer;
    std::array<bool, effectCount> hasBuffer{};
    EffectThrottle throttle;
    VoicePool pool;
    std::size_t effectsStarted = 0;
};
