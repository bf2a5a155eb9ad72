#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// The best score of all play-throughs, kept in a small text file in the game's data folder: the
// score in decimal digits, and a newline. Each kind of play-through whose scores compare keeps its
// own file (the game keeps one for each speed); fileName names it.

constexpr const char* bestScoreFileName = "best-score";

// The score the text holds: only decimal digits, at most a trailing newline, within 0 and the
// score's largest value. Otherwise nothing, and problem says what is wrong.
std::optional<std::int32_t> parseBestScore(const std::string& text, std::string& problem);

// The best score kept so far, or nothing. A file that is there but refused costs one line on
// errors naming it, and counts as no best.
std::optional<std::int32_t> loadBestScore(std::ostream& errors,
                                          const std::string& fileName = bestScoreFileName);

struct KeptScore {
    std::int32_t best = 0; // the best now, this score included, kept or not
    bool newBest = false;  // this score beat every one kept before it
};

// Keeps score as the best if it beats the kept one, which is read again under the file's lock so
// that two games at once keep the higher. Nowhere to write costs one line on errors; the result
// is the same either way.
KeptScore keepScore(std::int32_t score, std::ostream& errors,
                    const std::string& fileName = bestScoreFileName);
