/*
 * Joins the saved sound mode, the music stream and the effect player.
 */
#include "audio/GameAudio.hpp"

#include "audio/Soundtrack.hpp"

GameAudio::GameAudio(const std::string& musicPath, std::ostream& errors)
    : errors(errors), soundMode(loadSoundMode(errors)) {
    startSoundtrack(music, musicPath, musicPlays(soundMode));
}

void GameAudio::hear(const Notes& notes, double atp, bool lost, double nowMs) {
    // Runs in silent mode too, so the low-ATP cue keeps following the ATP and lastHeard stays
    // current while nothing sounds.
    effectsOf(notes, lowAtp.due(atp, lost), heard);
    if (effectsPlay(soundMode)) {
        sounds.play(heard, nowMs);
    }
}

void GameAudio::cycleMode() {
    soundMode = nextSoundMode(soundMode);
    playSoundtrack(music, musicPlays(soundMode));
    saveSoundMode(soundMode, errors);
}
