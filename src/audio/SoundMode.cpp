#include "audio/SoundMode.hpp"

#include "storage/KeptFile.hpp"
#include "storage/XdgFolders.hpp"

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
        break;
    }
    return SoundMode::MusicAndEffects;
}

bool musicPlays(SoundMode mode) {
    return mode == SoundMode::MusicAndEffects;
}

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
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    for (const SoundMode mode :
         {SoundMode::MusicAndEffects, SoundMode::EffectsOnly, SoundMode::Silent}) {
        if (line == soundModeText(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

SoundMode loadSoundMode(std::ostream& errors) {
    const std::optional<std::string> folder = gameConfigFolder();
    if (!folder) {
        return SoundMode::MusicAndEffects;
    }
    const std::string path = *folder + "/" + soundModeFileName;
    const KeptFileText file = readKeptFile(path, largestFileBytes);
    std::string problem = file.problem;
    std::optional<SoundMode> mode;
    if (file.text) {
        mode = parseSoundMode(*file.text);
        if (!mode) {
            problem = "not one of music-and-effects, effects-only and silent";
        }
    }
    if (!problem.empty()) {
        errors << "zymora: ignoring the sound setting in " << path << ": " << problem << '\n';
    }
    return mode.value_or(SoundMode::MusicAndEffects);
}

void saveSoundMode(SoundMode mode, std::ostream& errors) {
    const std::optional<std::string> folder = gameConfigFolder();
    if (!folder) {
        errors << "zymora: cannot keep the sound setting: neither XDG_CONFIG_HOME nor HOME names "
                  "a folder\n";
        return;
    }
    const KeptFileLock lock(*folder, soundModeFileName);
    if (!lock.held()) {
        errors << "zymora: cannot keep the sound setting in " << *folder << ": " << lock.problem()
               << '\n';
    } else if (const std::optional<std::string> failed =
                   replaceKeptFile(*folder, soundModeFileName, soundModeText(mode) + "\n")) {
        errors << "zymora: cannot keep the sound setting: " << *failed << '\n';
    }
}
