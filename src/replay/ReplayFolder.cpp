/*
 * Names recordings after the local time they began, recognises such names, and thins out a folder
 * of them. Pruning lists the files whose names fit, sorts them newest first, finds the best score
 * among them all, and removes those past the kept count except the best. Scores come from the kept
 * score file where a size still matches, and otherwise from reading the recording through.
 */
#include "replay/ReplayFolder.hpp"

#include "replay/Recording.hpp"
#include "replay/RecordingScores.hpp"
#include "storage/XdgFolders.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t timeLength = 19; // "2026-12-17_14-03-22"

// The begin time's text and the count after it: the order the recordings were made in.
std::pair<std::string, long> orderOf(const std::string& name) {
    // Only for names isRecordingName() accepts; with others the cutting or stol could throw. The
    // count is compared as a number, so "-10" comes after "-9", which as text it would not. A name
    // without a count is the first of its second.
    const std::string stem = name.substr(0, name.size() - std::string(recordingExtension).size());
    const long same = stem.size() > timeLength ? std::stol(stem.substr(timeLength + 1)) : 1;
    return {stem.substr(0, timeLength), same};
}
} // namespace

std::optional<std::string> replaysFolder() {
    const std::optional<std::string> state = gameStateFolder();
    return state ? std::optional<std::string>(*state + "/replays") : std::nullopt;
}

std::string recordingName(std::time_t startedAt, int same) {
    std::tm local{};
    localtime_r(&startedAt, &local);
    // One more than the text, for the zero strftime ends it with.
    char time[timeLength + 1];
    std::strftime(time, sizeof time, "%Y-%m-%d_%H-%M-%S", &local);
    return std::string(time) + (same > 1 ? "-" + std::to_string(same) : "") + recordingExtension;
}

bool isRecordingName(const std::string& name) {
    // dddd-dd-dd_dd-dd-dd, then -n (digits) or nothing, then the extension.
    const std::string shape = "dddd-dd-dd_dd-dd-dd";
    const std::string extension = recordingExtension;
    // The length comes first: it keeps the subtraction from wrapping below zero and the loop's
    // name[i] inside the name.
    if (name.size() < shape.size() + extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
        // A 'd' stands for any digit and the rest for themselves. Whether the date exists is not
        // checked, so month 99 passes.
        if (shape[i] == 'd' ? !digit : name[i] != shape[i]) {
            return false;
        }
    }
    const std::string rest =
        name.substr(shape.size(), name.size() - shape.size() - extension.size());
    if (rest.empty()) {
        return true;
    }
    // A dash and one to five digits, at most 99999, which orderOf() can turn into a long.
    return rest.size() >= 2 && rest.size() <= 6 && rest[0] == '-' &&
           std::all_of(rest.begin() + 1, rest.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Each score replaces the one before, so the last one read counts, not the highest: seconds of 100
// and 250 without an end give 250. A recording cut off or damaged on the way still gives the score
// of its last whole second.
std::optional<std::int32_t> bestScoreOf(const std::string& path) {
    RecordingReader reader(path);
    std::optional<std::int32_t> score;
    while (const std::optional<Record> record = reader.next()) {
        if (const auto* second = std::get_if<RecordedSecond>(&*record)) {
            score = second->score;
        } else if (const auto* end = std::get_if<RecordedEnd>(&*record)) {
            score = end->score;
        }
    }
    return score;
}

void pruneRecordings(const std::string& folder, std::size_t kept, std::ostream& errors) {
    std::vector<std::string> names;
    std::map<std::string, std::uintmax_t> sizes;
    std::error_code error;
    // Stepped by hand: a range-for's step throws where the folder cannot be read on.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code notAFile;
        if (isRecordingName(name) && entry->is_regular_file(notAFile)) {
            names.push_back(name);
            sizes[name] = entry->file_size(notAFile);
        }
    }
    // With only part of the folder listed, the newest and the best could not be told, so nothing
    // is removed.
    if (error) {
        errors << "zymora: cannot look through the recordings in " << folder << ": "
               << error.message() << '\n';
        return;
    }
    if (names.size() <= kept) {
        return;
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return orderOf(a) > orderOf(b); // newest first
    });
    // A recording whose size is as it was when its score was kept is not read again: finished
    // ones never change, and the one being recorded grows.
    const RecordingScores known = loadRecordingScores(folder, errors);
    RecordingScores scores;
    std::optional<std::int32_t> best;
    std::string bestName;
    // Goes through the newest too, since the best may be among them. In this loop kept is the
    // stored score, not the function's count.
    for (const std::string& name : names) {
        const auto kept = known.find(name);
        const KnownScore read = kept != known.end() && kept->second.size == sizes[name]
                                    ? kept->second
                                    : KnownScore{sizes[name], bestScoreOf(folder + "/" + name)};
        scores[name] = read;
        const std::optional<std::int32_t> score = read.score;
        // Strictly greater, with the newest first, so the newer of two equal scores stays the
        // best.
        if (score && (!best || *score > *best)) {
            best = score;
            bestName = name;
        }
    }
    // With 23 recordings and 20 kept, places 20 to 22 are up for removal; if the best is at 21,
    // two go and 21 files stay.
    for (std::size_t i = kept; i < names.size(); ++i) {
        if (names[i] == bestName) {
            continue;
        }
        // remove also returns false, without an error, for a file that is already gone; that
        // counts as removed.
        if (fs::remove(folder + "/" + names[i], error) || !error) {
            scores.erase(names[i]);
        } else {
            errors << "zymora: cannot remove the old recording " << folder << "/" << names[i]
                   << ": " << error.message() << '\n';
        }
    }
    // The map was rebuilt from the files found, so entries of vanished recordings drop out here.
    // An unchanged one is not written again.
    if (scores != known) {
        keepRecordingScores(folder, scores, errors);
    }
}
