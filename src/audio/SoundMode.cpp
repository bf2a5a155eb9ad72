/*
 * Defines the cycle of sound modes, what each one lets play, and its form as a line of text in a
 * settings file. Loading and saving both go through soundModeText, so what is written can be read
 * back.
 */
#include "audio/SoundMode.hpp"

#include "storage/KeptSetting.hpp"

namespace {
// The longest line it holds and a newline; anything much larger is not ours.
constexpr std::size_t largestFileBytes = 64;
} // namespace

SoundMode nextSoundMode(SoundMode mode) {
    switch (mode) {
    case SoundMode::MusicAndEffects:
        return SoundMode::EffectsOnly;
    case SoundMode::EffectsOnly:
        return SoundMode::Silent;
    case SoundMode::Silent:
        // Silent leaves the switch and wraps round to the first mode.
        break;
    }
    return SoundMode::MusicAndEffects;
}

bool musicPlays(SoundMode mode) {
    return mode == SoundMode::MusicAndEffects;
}

// Effects play in two of the three modes, while music plays in just one.
bool effectsPlay(SoundMode mode) {
    return mode != SoundMode::Silent;
}

std::string soundModeText(SoundMode mode) {
    switch (mode) {
    case SoundMode::MusicAndEffects:
        return "music-and-effects";
    case SoundMode::EffectsOnly:
        return "effects-only";
    case SoundMode::Silent:
        break;
    }
    return "silent";
}

std::optional<SoundMode> parseSoundMode(const std::string& text) {
    std::string line = text;
    // Removes at most one newline, the one saveSoundMode adds: "silent" with or without it is
    // accepted, but a second newline or a carriage return makes the text unknown.
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    for (const SoundMode mode :
         {SoundMode::MusicAndEffects, SoundMode::EffectsOnly, SoundMode::Silent}) {
        // Comparing with the writer's own text keeps the two directions in step; the match is
        // exact and case-sensitive.
        if (line == soundModeText(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

SoundMode loadSoundMode(std::ostream& errors) {
    // This default stands unless the callback below recognises the text and overwrites it.
    SoundMode mode = SoundMode::MusicAndEffects;
    readSetting(
        soundModeFileName, "the sound setting", largestFileBytes,
        [&](const std::string& text) -> std::string {
            // The callback hands back a description of the problem for unknown text, and an empty
            // string once the mode is stored.
            const std::optional<SoundMode> kept = parseSoundMode(text);
            if (!kept) {
                return "not one of music-and-effects, effects-only and silent";
            }
            mode = *kept;
            return "";
        },
        errors);
    return mode;
}

void saveSoundMode(SoundMode mode, std::ostream& errors) {
    keepSetting(soundModeFileName, "the sound setting", soundModeText(mode) + "\n", errors);
}
