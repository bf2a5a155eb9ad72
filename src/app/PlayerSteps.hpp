#pragma once

#include "app/StepSource.hpp"
#include "replay/Recorder.hpp"

#include <cstdint>
#include <ostream>

// The player's steps: the commands input gave in the frame, each step recorded in the replays
// folder, and the speed the player chose, kept between runs.
class PlayerSteps : public StepSource {
  public:
    // A world from seed, at speed from its first step on.
    PlayerSteps(std::uint32_t seed, GameSpeed speed, std::ostream& errors);

    std::unique_ptr<World> makeWorld(const Shapes& shapes) override;
    bool playerPlays() const override { return true; }
    void give(const Command& command) override;
    const std::vector<Command>& pending() const override { return commands; }
    void cycleSpeed() override;
    GameSpeed speedShown(const World&) const override { return speed; }
    std::optional<double> step(World& world, double frameTime) override;
    bool over() const override { return false; }
    std::optional<double> frameShownMs() const override { return std::nullopt; }
    sf::Vector2i messagesPoint(sf::Vector2i playerPointer) const override { return playerPointer; }
    void end(const World& world) override;

  private:
    void startRecording(const World& world);

    const std::uint32_t seed;
    GameSpeed speed;
    std::ostream& errors;
    std::vector<Command> commands;
    Recorder recorder;
};
