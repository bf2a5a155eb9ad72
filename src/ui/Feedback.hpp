#pragma once

#include "assets/Shapes.hpp"
#include "world/Cues.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// An amount of ATP that floats up and fades: earned, over the cell that earned it, or earned or
// spent, by the ATP counter.
struct FloatingFigure {
    long long amount;  // +30, -37
    sf::Vector2f from; // over a cell: the middle of the figure's foot as it starts
    double ageMs = 0.0;
};

// A grain that has paid its ATP, sinking into the cell that carried it as it fades.
struct SinkingGrain {
    sf::Vector2f from;     // its corner as it paid
    sf::Vector2f into;     // the corner it sinks to, its middle on the cell's
    sf::Vector2f velocity; // its cell's, in px per ms: it goes along with it
    double ageMs = 0.0;
};

// A short burst of sparks where something broke.
struct Burst {
    enum Kind { BrokenUp, LipidBroken } kind;
    sf::Vector2f centre;
    sf::Vector2f velocity; // a glucose's goes along with its cell
    double ageMs = 0.0;
};

// What the player's actions earned and cost, shown where they happened and for about a second,
// from the notes of each step of the world. Drawing only: it reads
// what the world noted and changes nothing of it.
class Feedback {
  public:
    static constexpr double figureMs = 1000.0;
    static constexpr double sinkMs = 120.0;
    static constexpr double brokenUpMs = 300.0;
    static constexpr double lipidBrokenMs = 500.0;
    // A gain by the counter this soon after the last one adds to it and starts it again, so a
    // stream of payments reads as one growing figure rather than a pile of them.
    static constexpr double counterJoinMs = 300.0;
    // A colony of a thousand cells can pay every frame: the oldest figures, grains and bursts
    // give way to the newest, so what is drawn stays small.
    static constexpr std::size_t mostFigures = 48;
    static constexpr std::size_t mostGrains = 64;
    static constexpr std::size_t mostBursts = 32;

    // A step of frameTime ms that left notes, atp and lost: ages what shows and lets go of what
    // has run its time, then shows what the notes say (shapes gives the sizes of what they
    // happened to), and keeps the ATP that lost the play-through for the counter.
    void step(const Notes& notes, const Shapes& shapes, double atp, bool lost, double frameTime);

    bool quiet() const {
        return earned.empty() && gains.empty() && spends.empty() && grains.empty() &&
               bursts.empty();
    }

    std::vector<FloatingFigure> earned; // over the cells, oldest first
    std::vector<FloatingFigure> gains;  // by the counter
    std::vector<FloatingFigure> spends; // by the counter
    std::vector<SinkingGrain> grains;
    std::vector<Burst> bursts;
    // What the ATP counter shows: the world's ATP, or once the play-through is lost, the ATP of
    // the step that lost it, which stands as the score does.
    double counterAtp(double atp) const { return atpAtLoss.value_or(atp); }

    double clockMs = 0.0; // the time the world has stepped, which the counter pulses by
    std::optional<double> atpAtLoss;

  private:
    void age(double frameTime);
    void show(const Note& note, const Shapes& shapes, long long& gained);
};

// How far a figure has risen, in px, and how opaque it is (255 solid), at its age: it rises
// quickly and slows, and fades over the second half of its time.
float figureRise(double ageMs);
std::uint8_t figureOpacity(double ageMs);

// Where a grain stands, and how opaque it is, at its age.
sf::Vector2f grainCorner(const SinkingGrain& grain);
std::uint8_t grainOpacity(const SinkingGrain& grain);

// How long a burst of the kind shows.
double burstMs(Burst::Kind kind);
