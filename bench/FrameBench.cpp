// Whole frames of the game into its real window beside the floor of the same frames (FloorFrame:
// the same quads, one vertex array per texture), interleaved frame by frame in one process, and
// the game at rest beside a bare SFML program that only copies the field. Times are wall clock
// per frame; CPU is the whole process's, the software renderer's threads included.
// Run from the repository root under a display, e.g.
//   xvfb-run -a -s '-screen 0 1920x1400x24' build/test-release/bench/frame_bench
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "FloorFrame.hpp"

#include "app/AllocatorTuning.hpp"
#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "assets/Textures.hpp"
#include "ui/Feedback.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/WorldAtlas.hpp"
#include "world/Colony.hpp"
#include "world/FieldSize.hpp"
#include "world/NutrientField.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr int fieldNutrients = 300;
constexpr double frameMs = 16.0;
constexpr int warmUpFrames = 30;

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double residentMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// Wall and CPU time of a stretch of work, added up over the iterations.
struct Stopwatch {
    double wall = 0;
    double cpu = 0;

    template <typename Work>
    double time(Work&& work) {
        const double wall0 = wallMs(), cpu0 = processCpuMs();
        work();
        const double took = wallMs() - wall0;
        wall += took;
        cpu += processCpuMs() - cpu0;
        return took;
    }
};

PlayThroughOptions seeded(std::uint32_t seed) {
    PlayThroughOptions options;
    options.seed = seed;
    return options;
}

// A left click at a point of the field, as the player's hand gives it: the game reads the pointer.
void clickAt(Game& game, sf::Vector2i point) {
    sf::RenderWindow& window = game.desktop().window();
    const sf::Vector2i pixel = window.mapCoordsToPixel(sf::Vector2f(point));
    sf::Mouse::setPosition(pixel, window);
    sf::Event press;
    press.type = sf::Event::MouseButtonPressed;
    press.mouseButton = {sf::Mouse::Left, pixel.x, pixel.y};
    game.handleEvent(press);
}

// The click that lifts the pause, on the field clear of the buttons.
void resume(Game& game) {
    if (game.overlays().shown() == Overlay::Paused) {
        clickAt(game, {683, 400});
    }
}

bool startGame(Game& game, benchmark::State& state, unsigned frameLimit = 0) {
    if (!game.start()) {
        state.SkipWithError("set-up failed: run from the repository root");
        return false;
    }
    game.desktop().window().setFramerateLimit(frameLimit);
    if (game.overlays().shown() == Overlay::Guide) {
        clickAt(game,
                {60, 20}); // a first run on this machine opens the guide: its button closes it
    }
    return true;
}

void endGame(Game& game) {
    game.desktop().window().close();
    game.finish();
}

// Spots on a grid across the field, row by row, off whole pixels as cells are once they have
// travelled.
sf::Vector2f gridSpot(int index) {
    constexpr int columns = 40;
    return {static_cast<float>(index % columns * 33) + 0.37f,
            static_cast<float>(index / columns * 29 % 700) + 0.61f};
}

// The world held as it is: no respawn, no expiry, no end image; and figures of ATP floating over
// the field, each at its own age, as many as asked, as a colony earning everywhere shows them.
void holdTheWorld(Game& game, int figures = 0) {
    for (Respawn& respawn : game.world().respawns) {
        respawn.countdown = 1e12;
    }
    game.world().atp = 1e9; // a colony at play: 1,000 cells would lose the game in 7 frames
    std::vector<FloatingFigure>& earned = game.screen().feedback.earned;
    earned.resize(static_cast<std::size_t>(figures), {30, {}});
    for (int i = 0; i < figures; ++i) {
        FloatingFigure& figure = earned[static_cast<std::size_t>(i)];
        figure.amount = 30 * (1 + i % 3);
        figure.from = gridSpot(i * 7) + sf::Vector2f(34.0f, 0.0f);
        figure.ageMs = static_cast<double>(i * 37 % 900);
    }
}

// Times each frame of the game and then the floor of what it drew, and reports both.
void timeFramesAgainstFloor(benchmark::State& state, Game& game, bool hold, int figures = 0) {
    // The floor's own atlas, as the game would make it, so it does not depend on how the game
    // draws.
    NumberLabels labels(game.screen().looks.font, lifeLabelSize, sf::Color::White);
    labels.reload();
    NumberLabels figureLabels(game.screen().looks.font, figureSizePx, sf::Color::White,
                              {U'\u2212', U'+'});
    figureLabels.reload();
    const std::unique_ptr<TextureAtlas> atlas =
        packWorldAtlas(game.screen().looks.registry, {&labels.sheet(), &figureLabels.sheet()});
    Stopwatch frames, floors;
    std::size_t calls = 0;
    for (auto _ : state) {
        if (hold) {
            holdTheWorld(game, figures);
        }
        const std::size_t callsBefore = game.screen().looks.canvas.drawCalls();
        state.SetIterationTime(frames.time([&] { game.frame(frameMs); }) / 1e3);
        calls += game.screen().looks.canvas.drawCalls() - callsBefore;
        const FloorFrame floor(game, *atlas, labels.sheet(), figureLabels.sheet());
        floors.time([&] { floor.draw(game.desktop().window()); });
    }
    using benchmark::Counter;
    state.counters["frame_ms"] = Counter(frames.wall, Counter::kAvgIterations);
    state.counters["floor_ms"] = Counter(floors.wall, Counter::kAvgIterations);
    state.counters["ratio"] = frames.wall / floors.wall;
    state.counters["frame_cpu_ms"] = Counter(frames.cpu, Counter::kAvgIterations);
    state.counters["floor_cpu_ms"] = Counter(floors.cpu, Counter::kAvgIterations);
    state.counters["cpu_ratio"] = frames.cpu / floors.cpu;
    state.counters["draw_calls"] = Counter(static_cast<double>(calls), Counter::kAvgIterations);
    state.counters["rss_mib"] = residentMib();
}

// A colony of range(0) resting cells on a field of 300 nutrients of every kind, and range(1)
// figures of ATP floating over it; with range(2), the first cell selected and its way priced to
// the far corner of the field, across the nutrients it would sweep.
void BM_FrameAgainstFloor(benchmark::State& state) {
    Game game(seeded(1));
    if (!startGame(game, state)) {
        return;
    }
    World& world = game.world();
    while (!world.cells.empty()) {
        removeCell(world, 0);
    }
    world.nutrients.clear();
    for (int i = 0; i < fieldNutrients; ++i) {
        spawnNutrient(world, nutrientKinds[static_cast<std::size_t>(i % 4)], 0);
    }
    for (int i = 0; i < state.range(0); ++i) {
        addCell(world, gridSpot(i), 1e9);
    }
    if (state.range(2) != 0) {
        world.cells.front()->selected = true;
        world.priceTag = PriceTag{500.0, {1300, 700}};
    }
    const int figures = static_cast<int>(state.range(1));
    for (int i = 0; i < warmUpFrames; ++i) {
        holdTheWorld(game, figures);
        game.frame(frameMs);
    }
    timeFramesAgainstFloor(state, game, true, figures);
    state.counters["cells"] = static_cast<double>(world.cells.size());
    endGame(game);
}
BENCHMARK(BM_FrameAgainstFloor)
    ->ArgsProduct({{20, 100, 300, 1000}, {0, 50}, {0}})
    ->Args({300, 0, 1})
    ->Args({1000, 0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first two seconds of a fresh play-through, as the player gets it: one cell, the first
// nutrients and respawns, no warm-up.
void BM_FreshPlayThroughAgainstFloor(benchmark::State& state) {
    Game game(seeded(1));
    if (!startGame(game, state)) {
        return;
    }
    timeFramesAgainstFloor(state, game, false);
    endGame(game);
}
BENCHMARK(BM_FreshPlayThroughAgainstFloor)
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The game at start, paced at 60 frames a second, beside a bare SFML program in a second window
// that clears, copies the field and displays at the same pace: frame by frame, one and the other.
void BM_IdleAgainstBare(benchmark::State& state) {
    Game game(seeded(1));
    if (!startGame(game, state, frameRateLimit)) {
        return;
    }
    sf::RenderWindow bare(sf::VideoMode(fieldWidth, fieldHeight), "bare");
    bare.setFramerateLimit(frameRateLimit);
    // The bare window took the focus as it opened, which pauses the game: the game takes it back,
    // and the pause is lifted as a player's click would lift it.
    game.desktop().window().requestFocus();
    for (const sf::Clock waited;
         !game.desktop().window().hasFocus() && waited.getElapsedTime() < sf::seconds(5);) {
        game.frame(0);
    }
    game.frame(0); // the focus events are in by now: the round trip above brought them
    resume(game);
    sf::Texture field;
    if (!field.loadFromFile("img/bg.png")) {
        state.SkipWithError("no img/bg.png: run from the repository root");
        return;
    }
    const sf::Sprite fieldSprite(field);
    Stopwatch gameFrames, bareFrames;
    sf::Clock frameClock;
    double frameTime = 0;
    for (auto _ : state) {
        state.SetIterationTime(gameFrames.time([&] { game.frame(frameTime); }) / 1e3);
        frameTime = static_cast<double>(frameClock.restart().asMilliseconds());
        bareFrames.time([&] {
            bare.clear(sf::Color::Black);
            bare.draw(fieldSprite, sf::BlendNone);
            bare.display();
        });
    }
    using benchmark::Counter;
    state.counters["game_cpu_ms"] = Counter(gameFrames.cpu, Counter::kAvgIterations);
    state.counters["bare_cpu_ms"] = Counter(bareFrames.cpu, Counter::kAvgIterations);
    state.counters["cpu_ratio"] = gameFrames.cpu / bareFrames.cpu;
    state.counters["cells"] = static_cast<double>(game.world().cells.size());
    state.counters["rss_mib"] = residentMib();
    bare.close();
    endGame(game);
}
BENCHMARK(BM_IdleAgainstBare)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game at start in its real loop, paced at 60 frames a second: a few seconds playing, then as
// long paused, one after the other, and the process's CPU per second of each. Paused, the world
// stands still and the loop shows its still picture only a few times a second, so it should cost
// a tenth of playing at most.
void BM_PausedAgainstPlaying(benchmark::State& state) {
    Game game(seeded(1));
    if (!startGame(game, state, frameRateLimit)) {
        return;
    }
    constexpr double spanMs = 2000;
    sf::Clock frameClock;
    double frameTime = 0;
    const auto loopFor = [&](double ms) {
        for (const double start = wallMs(); wallMs() - start < ms;) {
            holdTheWorld(game);
            frameTime = game.runOneTurn(frameTime, frameClock);
        }
    };
    // The player leaves for this window, which takes the focus, and the game pauses; the player
    // comes back, and a click lifts the pause.
    sf::Window elsewhere(sf::VideoMode(200, 200), "elsewhere");
    const auto waitFor = [&](auto holds) {
        for (const sf::Clock waited; !holds() && waited.getElapsedTime() < sf::seconds(5);) {
            game.frame(0);
        }
        return holds();
    };
    const auto comeBack = [&] {
        game.desktop().window().requestFocus();
        const bool back = waitFor([&] { return game.desktop().window().hasFocus(); });
        game.frame(0); // the focus events are in by now: the round trip above brought them
        resume(game);
        return back && game.overlays().shown() == Overlay::None;
    };
    const auto leave = [&] {
        elsewhere.requestFocus();
        return waitFor([&] {
            game.frame(frameMs);
            return game.overlays().shown() == Overlay::Paused;
        });
    };
    Stopwatch playing, paused;
    for (auto _ : state) {
        if (!comeBack()) {
            state.SkipWithError("the game did not play on once it had the focus back");
            break;
        }
        playing.time([&] { loopFor(spanMs); });
        if (!leave()) {
            state.SkipWithError("the game did not pause when another window took the focus");
            break;
        }
        paused.time([&] { loopFor(spanMs); });
    }
    const double playingShare = playing.cpu / playing.wall, pausedShare = paused.cpu / paused.wall;
    state.counters["playing_cpu_ms_per_s"] = playingShare * 1000.0;
    state.counters["paused_cpu_ms_per_s"] = pausedShare * 1000.0;
    state.counters["cpu_ratio"] = pausedShare / playingShare;
    endGame(game);
}
BENCHMARK(BM_PausedAgainstPlaying)->Iterations(2)->Unit(benchmark::kMillisecond);

// The field left to fill, as it does while nobody plays: 1,000 nutrients more at a time, each
// batch drawn for a second, and the resident memory after each. The growth per 1,000 should be
// the nutrients' own size, not anything the renderer keeps per draw.
void BM_FieldGrowth(benchmark::State& state) {
    Game game(seeded(1));
    if (!startGame(game, state)) {
        return;
    }
    game.world().nutrients.clear();
    constexpr int batches = 6;
    constexpr int perBatch = 1000;
    double first = 0, last = 0;
    for (auto _ : state) {
        for (int batch = 0; batch < batches; ++batch) {
            for (int i = 0; i < perBatch; ++i) {
                spawnNutrient(game.world(), nutrientKinds[static_cast<std::size_t>(i % 4)], 0);
            }
            for (int frame = 0; frame < 60; ++frame) {
                holdTheWorld(game);
                game.frame(frameMs);
            }
            // The first batch also pays for what any frame needs once; growth is counted after.
            (batch == 0 ? first : last) = residentMib();
        }
    }
    state.counters["nutrients"] = static_cast<double>(game.world().nutrients.size());
    state.counters["rss_mib"] = last;
    state.counters["kib_per_1000_nutrients"] = (last - first) * 1024.0 / (batches - 1);
    endGame(game);
}
BENCHMARK(BM_FieldGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    keepLargeBlocksInTheHeap(); // as the game does, before any window
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
