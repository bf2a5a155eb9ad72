#pragma once

#include "app/StepSource.hpp"
#include "replay/Playback.hpp"

#include <ostream>
#include <string>

// A recording's steps, played back as they were recorded, at the pace they were played. The
// player watches: input gives nothing, and the speed is the recording's.
class RecordedSteps : public StepSource {
  public:
    // Reads the recording's header; problem() says what is wrong with a file it cannot play.
    RecordedSteps(const std::string& path, std::ostream& errors);

    const std::string& problem() const { return playback.problem(); }

    std::unique_ptr<World> makeWorld(const Shapes& shapes) override;
    bool playerPlays() const override { return false; }
    void give(const Command&) override {}
    const std::vector<Command>& pending() const override { return none; }
    void cycleSpeed() override {}
    GameSpeed speedShown(const World& world) const override;
    std::optional<double> step(World& world, double frameTime) override;
    bool over() const override { return ended; }
    std::optional<double> frameShownMs() const override { return playedFrameMs; }
    sf::Vector2i messagesPoint(sf::Vector2i) const override { return playedPointer; }
    void end(const World&) override {}

  private:
    const std::string path;
    std::ostream& errors;
    Playback playback;
    const std::vector<Command> none;
    bool ended = false;
    sf::Vector2i playedPointer;
    double playedFrameMs = 0.0;
};
