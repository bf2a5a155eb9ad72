// zymora --replay FILE --check against the clock: a ten-minute recording of a colony that grows
// past a hundred cells to the thousand of its cap, checked with no window. Its counters say how
// many seconds of world time the check steps in a second: how many times faster than real time
// (at least 300 is the goal).
//   build/test-release/bench/replay_bench
#include "replay/Check.hpp"
#include "replay/Recording.hpp"
#include "world/Colony.hpp"
#include "world/Digest.hpp"
#include "world/World.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

constexpr double tenMinutesMs = 10 * 60 * 1000.0;

// Ten minutes of a play-through left to itself from seed 1, as the recorder writes it: its first
// cell's life runs out, and its line doubles every ten seconds or so. The most cells it held.
std::size_t recordTenMinutes(const std::string& path, const Shapes& shapes) {
    std::string bytes;
    RecordingHeader header;
    header.seed = 1;
    header.shapes = shapes;
    writeHeader(bytes, header);
    World world(shapes, 1);
    std::uint32_t frames = 0, second = 0;
    std::size_t most = 0;
    while (world.timeMs < tenMinutesMs) {
        const std::uint32_t frameMs = frames % 3 ? 17 : 16;
        world.step(frameMs, {});
        writeFrame(bytes, frameMs, {});
        ++frames;
        most = std::max(most, world.cells.size());
        if (std::floor(world.timeMs / 1000) > second) {
            second = static_cast<std::uint32_t>(std::floor(world.timeMs / 1000));
            writeSecond(bytes, {second, world.score, digestOf(world)});
        }
    }
    writeEnd(bytes, {frames, static_cast<std::uint64_t>(world.timeMs), world.score, world.won,
                     world.lost, digestOf(world)});
    std::ofstream(path, std::ios::binary) << bytes;
    return most;
}

void BM_CheckTenMinutes(benchmark::State& state) {
    const std::optional<Shapes> shapes = loadShapes("", std::cerr);
    if (!shapes) {
        state.SkipWithError("no images: run from the repository root");
        return;
    }
    const std::string path = "/tmp/zymora-bench-" + std::to_string(getpid()) + ".replay";
    const std::size_t most = recordTenMinutes(path, *shapes);
    for (auto _ : state) {
        const CheckOutcome outcome = checkRecording(path, "ten minutes");
        if (outcome.status != 0) {
            state.SkipWithError(outcome.line.c_str());
            break;
        }
    }
    state.counters["most_cells"] = static_cast<double>(most);
    state.counters["world_s_per_s"] =
        benchmark::Counter(tenMinutesMs / 1000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    std::remove(path.c_str());
}
BENCHMARK(BM_CheckTenMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
