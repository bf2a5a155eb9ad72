#pragma once

// The recordings a game under test leaves, and the check of one by a game binary.
#include "support/Commands.hpp"
#include "support/Files.hpp"
#include "support/GameUnderTest.hpp"

#include <filesystem>
#include <optional>
#include <string>

// The one recording in the state home's replays folder; nothing when there is none or more.
inline std::optional<std::string> onlyRecordingIn(const std::string& stateHome) {
    const std::filesystem::path folder = std::filesystem::path(stateHome) / "zymora/replays";
    std::optional<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".replay") {
            if (found) {
                return std::nullopt; // one play-through, one recording
            }
            found = entry.path().string();
        }
    }
    return found;
}

struct Checked {
    int status;       // the check's exit status, or -1 when it did not end by itself
    std::string line; // what it printed, on either stream
};

// zymora --replay FILE --check by the game of the build under test, or another, with no display
// at all; ended after boundSeconds.
inline Checked checkRecordingBy(const std::string& file, const std::string& binary = gameBinary(),
                                int boundSeconds = 60) {
    const Ran ran = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY '" + binary + "' --replay '" +
                                   file + "' --check",
                               boundSeconds, Errors::WithOutput);
    return {ran.status, ran.output};
}

// The world seconds a check's line gives ("... 5.104 s of world time ..."), or nothing.
inline std::optional<double> worldSecondsIn(const std::string& line) {
    const std::size_t at = line.find(" s of world time");
    const std::size_t from = line.rfind(", ", at);
    if (at == std::string::npos || from == std::string::npos) {
        return std::nullopt;
    }
    return std::stod(line.substr(from + 2, at - from - 2));
}

// The score a check's line gives, or nothing.
inline std::optional<int> scoreIn(const std::string& line) {
    const std::size_t at = line.find(", score ");
    return at == std::string::npos ? std::nullopt
                                   : std::optional<int>(std::stoi(line.substr(at + 8)));
}
