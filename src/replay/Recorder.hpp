#pragma once

#include "replay/Recording.hpp"

#include <ctime>
#include <optional>
#include <ostream>
#include <string>

class World;

// Records a play-through as it goes: its header when it begins, every step of its world, a digest
// of the world at every new second of world time, and how it ended. What it has gathered goes to
// the file at every second, so a game that crashes or is killed leaves a recording that plays up
// to the last second before. A folder or a file that cannot be written costs one line on the
// error stream, once, and the game plays on unrecorded.
class Recorder {
  public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder(); // closes the file as it stands, without an end

    // Begins a recording in folder (made if need be) of the play-through header describes, named
    // by when it began; then leaves in the folder the newest recordings and the best-scored one.
    void begin(const std::string& folder, const RecordingHeader& header, std::ostream& errors);

    // One step of the world: its frame time (whole milliseconds) and the commands it was given,
    // and, when it reached a new second of world time, the world's digest.
    void step(double frameTime, const std::vector<Command>& commands, const World& world);

    // How the play-through ended; then the file is complete and closed.
    void end(const World& world);

    bool recording() const { return fd >= 0; }
    // The file's path, once begun.
    const std::string& path() const { return file; }

  private:
    void flush();
    void stop(const std::string& why);

    int fd = -1;
    std::string file;
    std::string pending;
    std::uint32_t frames = 0;
    std::uint64_t playedMs = 0; // the frames' times added up
    std::uint32_t second = 0;
    std::ostream* errors = nullptr;
};
