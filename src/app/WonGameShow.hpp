#pragma once

#include "replay/Playback.hpp"
#include "ui/Feedback.hpp"
#include "ui/Messages.hpp"
#include "world/World.hpp"

#include <memory>
#include <optional>
#include <string>

class Looks;

// A won game played back over the guide, at the pace it was played: a world of its own, stepped
// by the recording's frames and commands, and drawn as the player's is. The player's world is
// not touched.
class WonGameShow {
  public:
    // Opens the recording at path; ok() says whether it plays.
    explicit WonGameShow(const std::string& path);
    WonGameShow(const WonGameShow&) = delete;
    WonGameShow& operator=(const WonGameShow&) = delete;

    bool ok() const { return world != nullptr; }
    // Whether the recording has played to its end: its last picture stays.
    bool over() const { return ended; }

    // Moves the show on by frameTime ms of the player's time: every recorded frame that is due.
    void advance(double frameTime);

    // The show's world, its HUD, and a line over the top that says what it is and how to leave.
    void draw(Looks& looks);

  private:
    Playback playback;
    std::unique_ptr<World> world;
    Feedback feedback;
    Messages messages;                // none: a show has no pointer to stand them at
    std::optional<RecordedFrame> due; // the next frame, read but not yet shown
    double owedMs = 0.0;              // the player's time not yet shown
    bool ended = false;
};
