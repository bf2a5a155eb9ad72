/*
 * Replays a recording into a fresh World and reports whether it ends up as recorded. Frame records
 * step the world, while second and end records are compared with the state reached so far, so the
 * records have to be taken in file order. The first mismatch returns status 1, and a file that
 * cannot be read through or has nothing to compare returns 2. SpeedsPlayed gathers on the side the
 * speeds that the result line names.
 */
#include "replay/Check.hpp"

#include "assets/GameAssets.hpp"
#include "replay/Recording.hpp"
#include "world/Digest.hpp"
#include "world/WholeNumber.hpp"
#include "world/World.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The speeds time moved the world at, named: "normal speed", "normal and gentle speeds".
class SpeedsPlayed {
  public:
    // Called after the step, so it reads the speed the world has once the frame's commands are in.
    // A frame of 0 ms counts for nothing.
    void note(const World& world, std::uint32_t frameMs) {
        if (frameMs > 0) {
            played[static_cast<std::size_t>(world.speed)] = true;
        }
    }

    // Lists the speeds in the order of gameSpeeds, not the order they were played in.
    std::string named(const World& world) const {
        std::vector<const char*> names;
        for (const GameSpeed speed : gameSpeeds) {
            if (played[static_cast<std::size_t>(speed)]) {
                names.push_back(speedName(speed));
            }
        }
        if (names.empty()) {
            names.push_back(speedName(world.speed)); // no time moved it: the speed it stood at
        }
        std::string line = names.front();
        for (std::size_t i = 1; i < names.size(); ++i) {
            // The last name is joined with "and", those before it with commas: three names read
            // "a, b and c".
            line += (i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
        }
        return line + (names.size() == 1 ? " speed" : " speeds");
    }

  private:
    // Indexed by the value of GameSpeed, so the values must run from 0 without reaching the size
    // of gameSpeeds.
    std::array<bool, gameSpeeds.size()> played{};
};

// The world as a line: frames, world time, score, ATP, cells, how it stands, and its speeds.
std::string stateLine(const std::string& name, std::uint32_t frames, const World& world,
                      const SpeedsPlayed& speeds) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", world.timeMs / 1000.0);
    // Both flags can be set at once, so that case is tested before either alone.
    const char* standing = world.won && world.lost ? "won, then lost"
                           : world.lost            ? "lost"
                           : world.won             ? "won"
                                                   : "neither won nor lost";
    return name + ": " + std::to_string(frames) + " frames, " + time + " s of world time, score " +
           std::to_string(world.score) + ", ATP " + std::to_string(truncatedWhole(world.atp)) +
           ", " + std::to_string(world.cells.size()) +
           (world.cells.size() == 1 ? " cell, " : " cells, ") + standing + ", at " +
           speeds.named(world);
}

// The digest comes last, so it is computed only when all the plain values agree.
bool sameEnd(const RecordedEnd& end, std::uint32_t frames, std::uint64_t playedMs,
             const World& world) {
    return end.frames == frames && end.playedMs == playedMs && end.score == world.score &&
           end.won == world.won && end.lost == world.lost && end.digest == digestOf(world);
}

} // namespace

CheckOutcome checkRecording(const std::string& path, const std::string& name) {
    RecordingReader reader(path);
    if (!reader.ok()) {
        return {2, "zymora: " + name + " " + reader.problem()};
    }
    World world(reader.header().shapes, reader.header().seed);
    std::uint32_t frames = 0;
    std::uint64_t playedMs = 0;
    std::uint32_t lastSecond = 0;
    SpeedsPlayed speeds;
    while (const std::optional<Record> record = reader.next()) {
        if (const auto* frame = std::get_if<RecordedFrame>(&*record)) {
            world.step(frame->ms, frame->commands);
            speeds.note(world, frame->ms);
            ++frames;
            playedMs += frame->ms;
        } else if (const auto* second = std::get_if<RecordedSecond>(&*record)) {
            // The same rounding down as Recorder::step uses, so the seconds can be compared: a
            // world at 12340 ms has reached second 12.
            const auto reached = static_cast<std::uint32_t>(std::floor(world.timeMs / 1000.0));
            if (second->second != reached || second->digest != digestOf(world) ||
                second->score != world.score) {
                return {1, stateLine(name, frames, world, speeds) +
                               "; differs from the recording at second " +
                               std::to_string(second->second)};
            }
            // Set only once the second has matched, so later messages name the last one that
            // agreed.
            lastSecond = second->second;
        } else if (const auto* end = std::get_if<RecordedEnd>(&*record)) {
            // A matching end does not leave the loop; reading goes on until the reader has nothing
            // more.
            if (!sameEnd(*end, frames, playedMs, world)) {
                return {1, stateLine(name, frames, world, speeds) +
                               "; differs from the recording at its end, after second " +
                               std::to_string(lastSecond)};
            }
        }
    }
    // next() gives nothing both at the end and at damage, so a problem has to be ruled out before
    // the ending is judged.
    if (!reader.ok()) {
        return {2, "zymora: " + name + " " + reader.problem()};
    }
    if (reader.finished()) {
        return {0, stateLine(name, frames, world, speeds)};
    }
    if (!reader.endsOnARecord()) {
        return {2, "zymora: " + name + " is cut off inside a record, at byte " +
                       std::to_string(reader.offset())};
    }
    // Still zero when no second has matched: frames were stepped, but nothing was compared with
    // them.
    if (lastSecond == 0) {
        return {2, "zymora: " + name + " is cut off before its first second: nothing to check"};
    }
    // Frames after the last second were stepped too and show in the line, though no digest covers
    // them.
    return {0, stateLine(name, frames, world, speeds) + "; cut off after second " +
                   std::to_string(lastSecond) + ", checked up to it"};
}
