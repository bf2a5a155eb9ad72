#include "app/PlayerSteps.hpp"

#include "app/SpeedSetting.hpp"
#include "replay/ReplayFolder.hpp"
#include "world/World.hpp"

#include <ctime>

PlayerSteps::PlayerSteps(std::uint32_t seed, GameSpeed speed, std::ostream& errors)
    : seed(seed), speed(speed), errors(errors) {}

std::unique_ptr<World> PlayerSteps::makeWorld(const Shapes& shapes) {
    auto world = std::make_unique<World>(shapes, seed);
    if (speed != GameSpeed::Normal) {
        commands.push_back(Command::setSpeed(speed)); // from the first step on, and recorded so
    }
    startRecording(*world);
    return world;
}

void PlayerSteps::startRecording(const World& world) {
    const std::optional<std::string> folder = replaysFolder();
    if (!folder) {
        errors << "zymora: no home folder to keep the recordings in: this play-through is not "
                  "recorded\n";
        return;
    }
    RecordingHeader header;
    header.seed = seed;
    header.startedAt = static_cast<std::int64_t>(std::time(nullptr));
    header.shapes = world.shapes;
    recorder.begin(*folder, header, errors);
}

void PlayerSteps::give(const Command& command) {
    // The pointer's moves of one frame each read the pointer where it stands when handled, all at
    // once: the last of them says all the others do, and a recording keeps one a frame at most.
    if (command.kind == Command::Kind::Aim && !commands.empty() &&
        commands.back().kind == Command::Kind::Aim) {
        commands.back() = command;
    } else {
        commands.push_back(command);
    }
}

void PlayerSteps::cycleSpeed() {
    speed = nextSpeed(speed);
    commands.push_back(Command::setSpeed(speed));
    keepSpeed(speed, errors);
}

std::optional<double> PlayerSteps::step(World& world, double frameTime) {
    world.step(frameTime, commands);
    recorder.step(frameTime, commands, world);
    commands.clear();
    return frameTime;
}

void PlayerSteps::end(const World& world) {
    recorder.end(world);
}
