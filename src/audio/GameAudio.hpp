#pragma once

#include "audio/Effects.hpp"
#include "audio/GameSounds.hpp"
#include "audio/LowAtpCue.hpp"
#include "audio/SoundMode.hpp"
#include "world/Cues.hpp"

#include <SFML/Audio/Music.hpp>

#include <ostream>
#include <string>
#include <vector>

// What the player hears: the soundtrack, and each step's effects, as the kept sound mode lets
// them play; the sound button cycles and keeps the mode.
class GameAudio {
  public:
    // Reads the kept mode, and starts the soundtrack at musicPath if the mode plays it.
    GameAudio(const std::string& musicPath, std::ostream& errors);
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // The effects of a step's notes, and the low-ATP warning when the ATP the step left (and
    // whether it lost) makes it due, at nowMs of the world's time.
    void hear(const Notes& notes, double atp, bool lost, double nowMs);
    // The sound button: the next mode, played and kept.
    void cycleMode();

    SoundMode mode() const { return soundMode; }
    sf::SoundSource::Status musicStatus() const { return music.getStatus(); }
    bool musicLoops() const { return music.getLoop(); }
    // The last step's effects, as they were handed to the sounds.
    const std::vector<Effect>& lastHeard() const { return heard; }

  private:
    std::ostream& errors;
    SoundMode soundMode;
    sf::Music music;
    GameSounds sounds;
    LowAtpCue lowAtp;
    std::vector<Effect> heard;
};
