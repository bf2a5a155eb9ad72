#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>

// The best scores of a folder's recordings as last read, each with its file's size then, kept in
// the folder: a recording that has not changed since is not read again, so pruning at a start
// reads only what was recorded since the last.

constexpr const char* recordingScoresFileName = "scores";
constexpr std::size_t recordingScoresLargestBytes = 64 * 1024;

struct KnownScore {
    std::uintmax_t size = 0;           // the file's size when it was read
    std::optional<std::int32_t> score; // nothing when it could not be read
    bool operator==(const KnownScore& other) const {
        return size == other.size && score == other.score;
    }
};

// By the recordings' names.
using RecordingScores = std::map<std::string, KnownScore>;

// One line a recording: "2026-12-17_14-03-22.replay 5321 4210", with "-" for no score.
std::string recordingScoresText(const RecordingScores& scores);
// The scores the text holds, or nothing when a line is not one of the above.
std::optional<RecordingScores> parseRecordingScores(const std::string& text);

// The scores kept in folder; none kept yet, none. A damaged file costs one line on errors and
// counts as none.
RecordingScores loadRecordingScores(const std::string& folder, std::ostream& errors);
// Keeps the scores in folder, replacing the file atomically. Nowhere to write costs one line on
// errors: the next start reads the recordings again.
void keepRecordingScores(const std::string& folder, const RecordingScores& scores,
                         std::ostream& errors);
