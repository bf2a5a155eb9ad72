/*
 * Keeps the best score as one decimal number in a file in the game's data folder. loadBestScore()
 * reads it and reports what is wrong with it; keepScore() reads it again under a lock and replaces
 * it only with a higher score. Both read through readKeptScore(), which parses with
 * parseBestScore(). A failure to write costs a line on the error stream and does not change the
 * result.
 */
#include "storage/BestScore.hpp"

#include "storage/KeptFile.hpp"
#include "storage/XdgFolders.hpp"

#include <limits>

namespace {
// Ten digits and a newline hold every score; a file much larger is not ours.
constexpr std::size_t bestScoreLargestBytes = 64;

// The score in the kept file, or nothing; what is wrong with it goes in problem.
std::optional<std::int32_t> readKeptScore(const std::string& path, std::string& problem) {
    const KeptFileText file = readKeptFile(path, bestScoreLargestBytes);
    problem = file.problem;
    if (!file.text) {
        return std::nullopt;
    }
    return parseBestScore(*file.text, problem);
}
} // namespace

// Takes digits and at most one newline after them: "42\n" is 42, while a sign, a space or a second
// newline is refused.
std::optional<std::int32_t> parseBestScore(const std::string& text, std::string& problem) {
    std::string digits = text;
    if (!digits.empty() && digits.back() == '\n') {
        digits.pop_back();
    }
    if (digits.empty()) {
        problem = "empty";
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            problem = "not a whole number of zero or more";
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value never grows past ten times the largest
        // score plus nine and cannot overflow.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            problem = "beyond the largest score";
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> loadBestScore(std::ostream& errors, const std::string& fileName) {
    const std::optional<std::string> folder = gameDataFolder();
    if (!folder) {
        return std::nullopt; // said once, when the score is to be kept
    }
    const std::string path = *folder + "/" + fileName;
    std::string problem;
    const std::optional<std::int32_t> best = readKeptScore(path, problem);
    if (!problem.empty()) {
        errors << "zymora: ignoring the best score in " << path << ": " << problem << '\n';
    }
    return best;
}

KeptScore keepScore(std::int32_t score, std::ostream& errors, const std::string& fileName) {
    const std::optional<std::string> folder = gameDataFolder();
    if (!folder) {
        errors << "zymora: cannot keep the best score: neither XDG_DATA_HOME nor HOME names a "
                  "folder\n";
        return {score, true};
    }
    // Taken before the file is read, so that another game using the lock cannot store a higher
    // score between the reading and the replacing. If it was not got, the scores are still
    // compared and only the writing is left out.
    const KeptFileLock lock(*folder, fileName);
    std::string problem; // said at the start already; a damaged file is simply replaced
    const std::optional<std::int32_t> kept = readKeptScore(*folder + "/" + fileName, problem);
    // An equal score leaves the file as it is and does not count as a new best.
    if (kept && *kept >= score) {
        return {*kept, false};
    }
    if (!lock.held()) {
        errors << "zymora: cannot keep the best score in " << *folder << ": " << lock.problem()
               << '\n';
    } else if (const std::optional<std::string> failed =
                   replaceKeptFile(*folder, fileName, std::to_string(score) + "\n")) {
        errors << "zymora: cannot keep the best score: " << *failed << '\n';
    }
    // True even when the writing failed: the score did beat what the file held.
    return {score, true};
}
