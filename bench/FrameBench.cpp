// Whole frames of the game into its real window, without the frame-rate pause, and beside them
// the renderer's floor: the same number of cell-sized textured quads in one draw call.
// Run from the repository root under a display, e.g.
//   xvfb-run -a -s '-screen 0 1920x1400x24' build/test-release/bench/frame_bench
#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "world/Colony.hpp"
#include "world/NutrientField.hpp"

#include <SFML/Graphics/VertexArray.hpp>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int fieldNutrients = 300;
constexpr double frameMs = 16.0;

bool startGame(Game& game, benchmark::State& state) {
    std::srand(1);
    if (!game.start()) {
        state.SkipWithError("set-up failed: run from the repository root");
        return false;
    }
    game.window.setFramerateLimit(0);
    return true;
}

void endGame(Game& game) {
    game.window.close();
    game.finish();
}

// Spots on a grid across the field, off the boss, row by row.
sf::Vector2f gridSpot(int index) {
    constexpr int columns = 40;
    const sf::Vector2f spot(static_cast<float>(index % columns * 33),
                            static_cast<float>(index / columns * 29 % 700));
    return spot;
}

// A colony of range(0) resting cells and a field of 300 nutrients of every kind, kept as it is:
// no respawn, no expiry, no end image.
void BM_WholeFrame(benchmark::State& state) {
    Game game;
    if (!startGame(game, state)) {
        return;
    }
    while (!game.cells.empty()) {
        removeCell(game, 0);
    }
    game.nutrients.clear();
    const NutrientKind kinds[] = {NutrientKind::Glucose1, NutrientKind::Glucose2,
                                  NutrientKind::Glucose3, NutrientKind::Lipid1};
    for (int i = 0; i < fieldNutrients; ++i) {
        spawnNutrient(game, kinds[i % 4], 0);
    }
    for (int i = 0; i < state.range(0); ++i) {
        addCell(game, gridSpot(i), 1e9);
    }
    for (auto _ : state) {
        game.glucose1Countdown = game.glucose2Countdown = 1e12;
        game.glucose3Countdown = game.lipid1Countdown = 1e12;
        game.atp = 1e9; // a colony at play: 1,000 cells would lose the game in 7 frames
        game.frame(frameMs);
    }
    state.counters["cells"] = static_cast<double>(game.cells.size());
    state.counters["nutrients"] = static_cast<double>(game.nutrients.size());
    endGame(game);
}
BENCHMARK(BM_WholeFrame)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What drawing range(0) cells can cost at the least here: clear, one vertex array of cell-sized
// quads with the cell texture, display.
void BM_VertexArrayFloor(benchmark::State& state) {
    Game game;
    if (!startGame(game, state)) {
        return;
    }
    const sf::Texture& texture = textureOf(*game.registry, key::cell1);
    const sf::Vector2f size(texture.getSize());
    sf::VertexArray quads(sf::Quads);
    for (int i = 0; i < state.range(0); ++i) {
        const sf::Vector2f corner = gridSpot(i);
        quads.append({corner, {0, 0}});
        quads.append({corner + sf::Vector2f(size.x, 0), {size.x, 0}});
        quads.append({corner + size, size});
        quads.append({corner + sf::Vector2f(0, size.y), {0, size.y}});
    }
    for (auto _ : state) {
        game.window.clear(sf::Color::Black);
        game.window.draw(quads, &texture);
        game.window.display();
    }
    endGame(game);
}
BENCHMARK(BM_VertexArrayFloor)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
