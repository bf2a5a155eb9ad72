/*
 * Feeds a world from a recording: makeWorld builds it from the header, then each step takes one
 * recorded frame, runs the world by it and remembers its length and last command point for the
 * display.
 */
#include "app/RecordedSteps.hpp"

#include "world/World.hpp"

RecordedSteps::RecordedSteps(const std::string& path, std::ostream& errors)
    : path(path), errors(errors), playback(path) {}

std::unique_ptr<World> RecordedSteps::makeWorld(const Shapes&) {
    // The shapes it was played with: the game's images may have changed since.
    return std::make_unique<World>(playback.header().shapes, playback.header().seed);
}

GameSpeed RecordedSteps::speedShown(const World& world) const {
    return world.speed; // its recording sets it
}

std::optional<double> RecordedSteps::step(World& world, double) {
    const std::optional<RecordedFrame> next = playback.nextFrame();
    if (!next) {
        // ended is still false only on the first call past the last frame, so a recording that
        // breaks off partway is reported once, however often step is called again.
        if (!ended && !playback.problem().empty()) {
            errors << "zymora: " << path << ' ' << playback.problem() << ": played up to there\n";
        }
        ended = true;
        return std::nullopt;
    }
    world.step(next->ms, next->commands);
    // A frame without commands leaves the point where the last command put it.
    for (const Command& command : next->commands) {
        playedPointer = command.point;
    }
    playedFrameMs = next->ms;
    return static_cast<double>(next->ms);
}
