#pragma once

#include <ctime>
#include <optional>
#include <ostream>
#include <string>

// Where the recordings live and what they are called: $XDG_STATE_HOME/zymora/replays (by default
// ~/.local/state/zymora/replays), one file a play-through, named by the local time it began:
// "2026-12-17_14-03-22.replay", and "2026-12-17_14-03-22-2.replay" for a second one that second.

constexpr const char* recordingExtension = ".replay";
constexpr std::size_t recordingsKept = 20; // the newest; the best-scored one is kept besides

// The folder, or nothing when there is no home to put it in.
std::optional<std::string> replaysFolder();

// The name of the recording of a play-through that began at startedAt (local time); the same-th
// one to begin that second, counting from 1, gets "-same" after the time.
std::string recordingName(std::time_t startedAt, int same);

// Whether name is the name of a recording: only those are ever removed from the folder.
bool isRecordingName(const std::string& name);

// The best score a recording reached: at its end, or at the last second it kept. Nothing when it
// cannot be read.
std::optional<std::int32_t> bestScoreOf(const std::string& path);

// Removes from folder the recordings that are neither among the kept newest nor the best-scored
// one (the newest of those that share the best score). Nothing but recordings is touched; a file
// that cannot be removed costs one line on errors. The scores read are kept beside them, and a
// recording whose size is as it was then is not read again.
void pruneRecordings(const std::string& folder, std::size_t kept, std::ostream& errors);
