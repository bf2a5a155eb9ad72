/*
 * Writes a play-through to its own file while it is played. begin opens the file and writes the
 * header, step gathers frames in pending and writes them out when world time enters a new second,
 * and end adds the totals and closes the file. They share fd: while it is negative step and end do
 * nothing, so a failed write ends the recording for good.
 */
#include "replay/Recorder.hpp"

#include "replay/ReplayFolder.hpp"
#include "storage/WholeWrite.hpp"
#include "world/Digest.hpp"
#include "world/World.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {
constexpr int mostSameSecond = 1000;
} // namespace

// Without a call to end, the gathered frames are still written but no end record, so a check takes
// the file as cut off.
Recorder::~Recorder() {
    if (fd >= 0) {
        flush();
    }
    // A flush that failed has closed the file already.
    if (fd >= 0) {
        close(fd);
    }
}

void Recorder::begin(const std::string& folder, const RecordingHeader& header,
                     std::ostream& errorStream) {
    errors = &errorStream;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        *errors << "zymora: cannot keep recordings in " << folder << ": " << error.message()
                << '\n';
        return;
    }
    // A name of its own, even for two play-throughs begun in one second.
    for (int same = 1; same <= mostSameSecond && fd < 0; ++same) {
        file = folder + "/" + recordingName(static_cast<std::time_t>(header.startedAt), same);
        // O_EXCL makes the open fail with EEXIST when the name is taken, so an earlier recording
        // is never overwritten and the next number is tried.
        fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) {
            *errors << "zymora: cannot keep recordings in " << folder << ": "
                    << std::strerror(errno) << '\n';
            return;
        }
    }
    if (fd < 0) {
        return;
    }
    writeHeader(pending, header);
    flush();
    pruneRecordings(folder, recordingsKept, *errors);
}

// Expects the world as it stands after this frame, because a check steps the frame before it
// compares digests.
void Recorder::step(double frameTime, const std::vector<Command>& commands, const World& world) {
    if (fd < 0) {
        return;
    }
    writeFrame(pending, static_cast<std::uint32_t>(frameTime), commands);
    ++frames;
    // Adds the same truncated milliseconds the frame record holds, so the total matches a sum over
    // the records: 16.7 counts as 16.
    playedMs += static_cast<std::uint32_t>(frameTime);
    const auto reached = static_cast<std::uint32_t>(std::floor(world.timeMs / 1000.0));
    // A frame that crosses several seconds writes one record, for the last: from 3.9 s to 6.1 s
    // only second 6.
    if (reached > second) {
        second = reached;
        writeSecond(pending, {second, world.score, digestOf(world)});
        flush();
    }
}

void Recorder::end(const World& world) {
    if (fd < 0) {
        return;
    }
    writeEnd(pending, {frames, playedMs, world.score, world.won, world.lost, digestOf(world)});
    flush();
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

void Recorder::flush() {
    // One write for what a second gathered, a few hundred bytes: a kill leaves the file as it was
    // before the write or after it.
    if (const std::optional<std::string> problem = writeWhole(fd, pending.data(), pending.size())) {
        stop(*problem);
        return;
    }
    pending.clear();
}

void Recorder::stop(const std::string& why) {
    if (errors) {
        *errors << "zymora: cannot go on recording to " << file << ": " << why << '\n';
    }
    close(fd);
    fd = -1;
    pending.clear();
}
