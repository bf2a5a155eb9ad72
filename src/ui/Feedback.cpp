/*
 * Turns each step's notes into short-lived figures, sinking grains and bursts, and works out their
 * motion and fading from their age. A step first ages what is there, then adds the new items at
 * age 0, then trims each list. New items go to the back, so the lists run from oldest to newest,
 * which both the merging and the trimming rely on.
 */
#include "ui/Feedback.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float figureRisePx = 36.0f;
constexpr float aboveCellPx = 2.0f;

// The lifetime is asked per item because bursts of different kinds last differently. An item whose
// age equals its lifetime is already removed.
template <typename Shown, typename Lifetime>
void ageAll(std::vector<Shown>& shown, double frameTime, Lifetime lifetime) {
    for (Shown& each : shown) {
        each.ageMs += frameTime;
    }
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [&](const Shown& each) { return each.ageMs >= lifetime(each); }),
                shown.end());
}

template <typename Shown>
void keepNewest(std::vector<Shown>& shown, std::size_t most) {
    // The front holds the oldest items, so the surplus is cut there.
    if (shown.size() > most) {
        shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(most));
    }
}

sf::Vector2f half(sf::Vector2i size) {
    return {static_cast<float>(size.x / 2), static_cast<float>(size.y / 2)};
}
} // namespace

void Feedback::step(const Notes& notes, const Shapes& shapes, double atp, bool lost,
                    double frameTime) {
    // Must come before the notes are shown: an age of exactly 0 then marks an item added in this
    // step, which show uses to merge figures.
    age(frameTime);
    clockMs += frameTime;
    long long gained = 0;
    for (const Note& note : notes) {
        show(note, shapes, gained);
    }
    if (gained > 0) {
        // A gain soon after the last one joins it and restarts its age, so a quick run of payments
        // reads as one growing figure.
        if (!gains.empty() && gains.back().ageMs < counterJoinMs) {
            gains.back().amount += gained;
            gains.back().ageMs = 0.0;
        } else {
            gains.push_back({gained, {}});
        }
    }
    keepNewest(earned, mostFigures);
    keepNewest(gains, mostFigures);
    keepNewest(spends, mostFigures);
    keepNewest(grains, mostGrains);
    keepNewest(bursts, mostBursts);
    // Set at the first lost step only; later changes of atp leave it alone.
    if (lost && !atpAtLoss) {
        atpAtLoss = atp;
    }
}

void Feedback::age(double frameTime) {
    const auto figureTime = [](const FloatingFigure&) { return figureMs; };
    ageAll(earned, frameTime, figureTime);
    ageAll(gains, frameTime, figureTime);
    ageAll(spends, frameTime, figureTime);
    ageAll(grains, frameTime, [](const SinkingGrain&) { return sinkMs; });
    ageAll(bursts, frameTime, [](const Burst& burst) { return burstMs(burst.kind); });
}

void Feedback::show(const Note& note, const Shapes& shapes, long long& gained) {
    switch (note.cue) {
    case Cue::AtpPaid: {
        const auto amount = static_cast<long long>(note.amount);
        gained += amount;
        // Just above the middle of the cell's top edge.
        const sf::Vector2f foot =
            note.where + sf::Vector2f(static_cast<float>(shapes.cell.x / 2), -aboveCellPx);
        // Two grains of one cell paid in one step: one figure of both.
        const auto same = std::find_if(earned.begin(), earned.end(), [&](const auto& figure) {
            return figure.ageMs == 0.0 && figure.from == foot;
        });
        if (same != earned.end()) {
            same->amount += amount;
        } else {
            earned.push_back({amount, foot});
        }
        // The top-left corner that centres the grain in the cell: with a cell 60 wide and a grain
        // 10 wide, 25 px in.
        const sf::Vector2f into = note.where + half(shapes.cell) - half(shapes.glucose1);
        grains.push_back({note.grain, into, note.velocity});
        break;
    }
    case Cue::BrokenUp:
        bursts.push_back({Burst::BrokenUp, note.grain + half(shapes.glucose2), note.velocity});
        break;
    case Cue::LipidBroken:
        bursts.push_back({Burst::LipidBroken, note.where + half(shapes.lipid1), {}});
        break;
    case Cue::Spent: {
        // As the price beside the pointer showed it: in whole ATP, cut toward zero.
        const auto amount = static_cast<long long>(std::trunc(note.amount));
        // A spend of 0.7 is cut to 0 and shows no figure.
        if (amount <= 0) {
            break;
        }
        if (!spends.empty() && spends.back().ageMs == 0.0) {
            spends.back().amount -= amount; // spent twice in one step: one figure
        } else {
            spends.push_back({-amount, {}});
        }
        break;
    }
    default:
        break;
    }
}

float figureRise(double ageMs) {
    const double share = std::clamp(ageMs / Feedback::figureMs, 0.0, 1.0);
    // Rises fast and then slows: at half its time the figure is already 27 of the 36 px up.
    return figureRisePx * static_cast<float>(1.0 - (1.0 - share) * (1.0 - share));
}

std::uint8_t figureOpacity(double ageMs) {
    const double share = std::clamp(ageMs / Feedback::figureMs, 0.0, 1.0);
    // Opaque for the first half, then fades evenly: a share of 0.75 gives 128. Both branches meet
    // at 255.
    return share <= 0.5 ? 255 : static_cast<std::uint8_t>(std::lround(255.0 * (1.0 - share) * 2.0));
}

sf::Vector2f grainCorner(const SinkingGrain& grain) {
    const float share = static_cast<float>(std::clamp(grain.ageMs / Feedback::sinkMs, 0.0, 1.0));
    const float along = static_cast<float>(grain.ageMs);
    // The velocity is in pixels per millisecond and is added on top of the sinking, so the grain
    // keeps pace with a cell drifting at that velocity.
    return grain.from + (grain.into - grain.from) * share + grain.velocity * along;
}

std::uint8_t grainOpacity(const SinkingGrain& grain) {
    const double share = std::clamp(grain.ageMs / Feedback::sinkMs, 0.0, 1.0);
    return static_cast<std::uint8_t>(std::lround(255.0 * (1.0 - share)));
}

double burstMs(Burst::Kind kind) {
    return kind == Burst::BrokenUp ? Feedback::brokenUpMs : Feedback::lipidBrokenMs;
}
