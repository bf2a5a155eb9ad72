#pragma once

#include "replay/Recording.hpp"

#include <optional>
#include <string>

// A recording played back frame by frame, as it was recorded.
class Playback {
  public:
    // Reads the recording's header; problem() says what is wrong with a file it cannot play.
    explicit Playback(const std::string& path) : reader(path) {}

    const std::string& problem() const { return reader.problem(); }
    const RecordingHeader& header() const { return reader.header(); }

    // The next frame, or nothing at the recording's end (or where it is damaged, which problem()
    // then says).
    std::optional<RecordedFrame> nextFrame();

  private:
    RecordingReader reader;
};
