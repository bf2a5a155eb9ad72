#include "replay/Check.hpp"

#include "assets/GameAssets.hpp"
#include "replay/Recording.hpp"
#include "world/Digest.hpp"
#include "world/WholeNumber.hpp"
#include "world/World.hpp"

#include <cmath>
#include <cstdio>

namespace {

// The world as a line: frames, world time, score, ATP, cells, and how it stands.
std::string stateLine(const std::string& name, std::uint32_t frames, const World& world) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", world.timeMs / 1000.0);
    const char* standing = world.won && world.lost ? "won, then lost"
                           : world.lost            ? "lost"
                           : world.won             ? "won"
                                                   : "neither won nor lost";
    return name + ": " + std::to_string(frames) + " frames, " + time + " s of world time, score " +
           std::to_string(world.score) + ", ATP " + std::to_string(truncatedWhole(world.atp)) +
           ", " + std::to_string(world.cells.size()) +
           (world.cells.size() == 1 ? " cell, " : " cells, ") + standing;
}

bool sameEnd(const RecordedEnd& end, std::uint32_t frames, const World& world) {
    return end.frames == frames && static_cast<double>(end.worldMs) == world.timeMs &&
           end.score == world.score && end.won == world.won && end.lost == world.lost &&
           end.digest == digestOf(world);
}

} // namespace

CheckOutcome checkRecording(const std::string& path, const std::string& name) {
    RecordingReader reader(path);
    if (!reader.ok()) {
        return {2, "zymora: " + name + " " + reader.problem()};
    }
    Shapes shapes = reader.header().shapes;
    shapes.cellOutline = parseOutline(cellOutlineText);
    World world(shapes, reader.header().seed);
    std::uint32_t frames = 0;
    std::uint32_t lastSecond = 0;
    while (const std::optional<Record> record = reader.next()) {
        if (const auto* frame = std::get_if<RecordedFrame>(&*record)) {
            world.step(frame->ms, frame->commands);
            ++frames;
        } else if (const auto* second = std::get_if<RecordedSecond>(&*record)) {
            const auto reached = static_cast<std::uint32_t>(std::floor(world.timeMs / 1000.0));
            if (second->second != reached || second->digest != digestOf(world) ||
                second->score != world.score) {
                return {1, stateLine(name, frames, world) +
                               "; differs from the recording at second " +
                               std::to_string(second->second)};
            }
            lastSecond = second->second;
        } else if (const auto* end = std::get_if<RecordedEnd>(&*record)) {
            if (!sameEnd(*end, frames, world)) {
                return {1, stateLine(name, frames, world) +
                               "; differs from the recording at its end, after second " +
                               std::to_string(lastSecond)};
            }
        }
    }
    if (!reader.ok()) {
        return {2, "zymora: " + name + " " + reader.problem()};
    }
    if (reader.finished()) {
        return {0, stateLine(name, frames, world)};
    }
    if (!reader.endsOnARecord()) {
        return {2, "zymora: " + name + " is cut off inside a record, at byte " +
                       std::to_string(reader.offset())};
    }
    if (lastSecond == 0) {
        return {2, "zymora: " + name + " is cut off before its first second: nothing to check"};
    }
    return {0, stateLine(name, frames, world) + "; cut off after second " +
                   std::to_string(lastSecond) + ", checked up to it"};
}
