/*
 * Turns the scores of a folder's recordings into lines of text and back, and keeps that text in a
 * file in the same folder. Loading reads the file up to a size limit and parses it whole; keeping
 * replaces it under a lock. Trouble goes to the error stream and never to the caller, who gets an
 * empty map at worst.
 */
#include "replay/RecordingScores.hpp"

#include "replay/ReplayFolder.hpp"
#include "storage/KeptFile.hpp"

#include <limits>
#include <sstream>
#include <stdexcept>

std::string recordingScoresText(const RecordingScores& scores) {
    std::string text;
    for (const auto& [name, known] : scores) {
        text += name + ' ' + std::to_string(known.size) + ' ' +
                (known.score ? std::to_string(*known.score) : "-") + '\n';
    }
    return text;
}

// One bad line, a blank one included, refuses the whole text, while an empty text is a valid empty
// map. If a name comes twice, its last line counts.
std::optional<RecordingScores> parseRecordingScores(const std::string& text) {
    RecordingScores scores;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name, score, rest;
        KnownScore known;
        // Reading into rest must fail: a fourth field makes the line invalid.
        if (!(fields >> name >> known.size >> score) || (fields >> rest) ||
            !isRecordingName(name)) {
            return std::nullopt;
        }
        if (score != "-") {
            std::size_t used = 0;
            try {
                const long value = std::stol(score, &used);
                // stol stops at the first character it cannot use, so "42x" gives 42 with 2 of 3
                // characters used and is refused. Text without a number, or one too large for a
                // long, throws instead.
                if (used != score.size() || value < std::numeric_limits<std::int32_t>::min() ||
                    value > std::numeric_limits<std::int32_t>::max()) {
                    return std::nullopt;
                }
                known.score = static_cast<std::int32_t>(value);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
        scores[name] = known;
    }
    return scores;
}

RecordingScores loadRecordingScores(const std::string& folder, std::ostream& errors) {
    const std::string path = folder + "/" + recordingScoresFileName;
    const KeptFileText file = readKeptFile(path, recordingScoresLargestBytes);
    std::optional<RecordingScores> scores;
    if (file.text) {
        scores = parseRecordingScores(*file.text);
    }
    if (!file.problem.empty() || (file.text && !scores)) {
        errors << "zymora: ignoring the recordings' scores in " << path << ": "
               << (file.problem.empty() ? "not lines of a name, a size and a score" : file.problem)
               << '\n';
    }
    return scores.value_or(RecordingScores());
}

void keepRecordingScores(const std::string& folder, const RecordingScores& scores,
                         std::ostream& errors) {
    // Lives to the end of the function, so the file is replaced while the lock is held.
    const KeptFileLock lock(folder, recordingScoresFileName);
    if (!lock.held()) {
        errors << "zymora: cannot keep the recordings' scores in " << folder << ": "
               << lock.problem() << '\n';
    } else if (const std::optional<std::string> failed =
                   replaceKeptFile(folder, recordingScoresFileName, recordingScoresText(scores))) {
        errors << "zymora: cannot keep the recordings' scores in " << folder << ": " << *failed
               << '\n';
    }
}
