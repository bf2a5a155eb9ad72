// One whole frame of the game into its real window, without the frame-rate pause: what a frame
// costs before the world adds to it.
#include "app/Game.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameOfTheEmptyField(benchmark::State& state) {
    Game game;
    if (!game.start()) {
        state.SkipWithError("set-up failed: run from the repository root");
        return;
    }
    game.window.setFramerateLimit(0);
    for (auto _ : state) {
        game.frame(16.0);
    }
    game.window.close();
    game.finish();
}
BENCHMARK(BM_FrameOfTheEmptyField)->Unit(benchmark::kMillisecond);

} // namespace
