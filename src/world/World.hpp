#pragma once

#include "assets/Shapes.hpp"
#include "world/Boss.hpp"
#include "world/Cell.hpp"
#include "world/CellMenu.hpp"
#include "world/Command.hpp"
#include "world/Cues.hpp"
#include "world/Division.hpp"
#include "world/GameSpeed.hpp"
#include "world/Nutrient.hpp"
#include "world/Random.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A kind of nutrient's respawn clock.
struct Respawn {
    double countdown; // ms until the next one
    double period;    // ms the countdown starts again from

    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(countdown), visit(period);
    }
};

// Every kind's respawn clock as a play-through starts: at its period.
constexpr std::array<Respawn, 4> respawnsAtStart() {
    std::array<Respawn, 4> respawns{};
    for (const NutrientKind kind : nutrientKinds) {
        const double period = rulesOf(kind).respawnPeriodMs;
        respawns[static_cast<std::size_t>(kind)] = {period, period};
    }
    return respawns;
}

// The price of a move as it was last worked out, and the point it was worked out for: what the
// price beside the pointer shows while a cell is selected, also after an order has paid it.
struct PriceTag {
    double price;
    sf::Vector2i point;

    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(price), visit(point);
    }
};

// One play-through's world: the colony, the field, the boss, the ATP and the score, and every rule
// that changes them. It steps by frame time and the player's commands alone, with its own seeded
// chance, and knows nothing of windows, drawing, sound or files: what it did this step it notes,
// for the rooms above to show and sound.
class World {
  public:
    // The play-through's start: the boss, the field's seventeen nutrients and the first cell, in
    // that order, placed by the numbers seed gives.
    World(const Shapes& shapes, std::uint32_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // The cells go first, letting go of the lipids they hold; then the nutrients.
    ~World();

    // One frame: the commands in their order, then frameTime ms (the previous frame's whole
    // milliseconds) of everything time drives, at the world's speed. notes then holds what
    // happened in it.
    void step(double frameTime, const std::vector<Command>& commands);

    // The input half of a step: carries out one command at once. A lost world takes none of the
    // player's, and still changes its speed.
    void apply(const Command& command);
    // The time half of a step: frameTime ms of respawns, digestion, upkeep, movement, divisions,
    // the boss's life and the score, each rule in its order. The rules move by the speed's share
    // of frameTime, the boss's life on that share of frames; the score by the whole frameTime.
    void advance(double frameTime);

    // Notes that cue happened at where.
    void note(Cue cue, sf::Vector2f where) { notes.emplace_back(cue, where); }
    // Notes that amount ATP was spent, on an order or a division asked for at point.
    void noteSpent(double amount, sf::Vector2i point) {
        notes.emplace_back(Cue::Spent, sf::Vector2f(point), amount);
    }
    // Refuses an order or a division for want of ATP, asked for at point.
    void refuse(sf::Vector2i point) { note(Cue::Refusal, sf::Vector2f(point)); }

    Respawn& respawnOf(NutrientKind kind) { return respawns[static_cast<std::size_t>(kind)]; }
    const Respawn& respawnOf(NutrientKind kind) const {
        return respawns[static_cast<std::size_t>(kind)];
    }
    // The size of a nutrient of the kind.
    sf::Vector2i sizeOf(NutrientKind kind) const;

    const Shapes shapes;
    Random random;
    std::vector<std::unique_ptr<Cell>> cells;         // in order of creation, which matters
    std::vector<std::unique_ptr<Nutrient>> nutrients; // the field's, in order of creation
    std::vector<Division> divisions; // one for each cell dividing, in the order they began
    Boss boss;
    double atp = 100.0;
    double moveCost = 0.0; // ATP price of a move order to where the pointer last stood
    std::optional<PriceTag> priceTag;
    CellMenu menu;
    bool won = false;  // never cleared within a play-through
    bool lost = false; // never cleared within a play-through
    std::int32_t score = 0;
    // By kind, in the order of NutrientKind: every countdown starts at its period.
    std::array<Respawn, 4> respawns = respawnsAtStart();
    double timeMs = 0.0; // the world's own time: the frame times it has run, each at its speed
    GameSpeed speed = GameSpeed::Normal; // what the next steps run at
    // The slowest speed time has moved the world at while it was not lost: what the play-through
    // counts as played at.
    GameSpeed slowestSpeed = GameSpeed::Normal;
    // The share of a frame still owed to the boss's life step, which takes a point a frame: at a
    // slower speed it runs on that share of the frames. 0 until the world runs slower.
    double bossFramesOwed = 0.0;
    Notes notes; // what the last step did, in order

    // Everything that decides what happens next, in a fixed order, for a digest: every field
    // above but the shapes (fixed for the play-through) and the notes (what the last step did).
    // The speeds only away from normal: a world that has only ever run at normal speed digests
    // as one made before there were speeds, so their recordings check as they always did.
    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(random), visit(timeMs), visit(atp), visit(moveCost), visit(priceTag), visit(score);
        if (speed != GameSpeed::Normal || slowestSpeed != GameSpeed::Normal ||
            bossFramesOwed != 0.0) {
            visit(speed), visit(slowestSpeed), visit(bossFramesOwed);
        }
        visit(won), visit(lost), visit(respawns), visit(boss), visit(menu);
        visit(cells), visit(nutrients), visit(divisions);
    }
};
