/*
 * Plays a world from scripted commands and writes the same commands into a recording as it goes.
 * Every frame passes through step, which advances the world first and then appends the frame to
 * bytes. The mouse-like actions build command lists for act, which adds the pace's empty frames,
 * while feedUntil reads the world to choose among them. The recording's header comes from the
 * constructor and its end from finished.
 */
#include "replay/Recording.hpp"
#include "world/CellMenu.hpp"
#include "world/Digest.hpp"

#include "Session.hpp"

#include <cmath>
#include <limits>

namespace {
// Far beyond the field: an order there costs more ATP than any play ever has.
const sf::Vector2i unaffordable{-1000000, -1000000};

// A lipid counts as nothing, so it cannot beat the zero gain from which feedUntil starts.
double worth(NutrientKind kind) {
    switch (kind) {
    case NutrientKind::Glucose1:
        return 30;
    case NutrientKind::Glucose2:
        return 90;
    case NutrientKind::Glucose3:
        return 210;
    case NutrientKind::Lipid1:
        break;
    }
    return 0;
}
} // namespace

Session::Session(const Shapes& shapes, std::uint32_t seed, int paceFrames)
    : played(shapes, seed), pace(paceFrames) {
    RecordingHeader header;
    header.seed = seed;
    header.startedAt = 0; // made, not played: no time of day to tell
    header.shapes = shapes;
    writeHeader(bytes, header);
}

void Session::step(std::vector<Command> commands, std::uint32_t frameMs) {
    played.step(frameMs, commands);
    writeFrame(bytes, frameMs, commands);
    ++frames;
    playedMs += frameMs;
    // Seconds follow the world's clock, while playedMs adds up the frame times given. The entry
    // comes after its frame and describes the state that frame led to. A frame that crosses
    // several seconds writes one entry, for the latest.
    const auto reached = static_cast<std::uint32_t>(std::floor(played.timeMs / 1000.0));
    if (reached > second) {
        second = reached;
        writeSecond(bytes, {second, played.score, digestOf(played)});
    }
}

// The condition is tested before each step and once more after the last, so a count of 0 still
// tests it.
bool Session::stepUntil(const std::function<bool()>& holds, int count) {
    for (int i = 0; i < count; ++i) {
        if (holds()) {
            return true;
        }
        step();
    }
    return holds();
}

void Session::idle(int count) {
    for (int i = 0; i < count; ++i) {
        step();
    }
}

void Session::act(std::vector<Command> commands) {
    step(std::move(commands));
    idle(pace);
}

void Session::select(const Cell& cell) {
    // The click goes to the middle even if another cell covers it; selectAll looks for an
    // uncovered point instead.
    act({{Command::Kind::Click, middleOf(cell)}});
}

void Session::sendTo(sf::Vector2i point) {
    act({{Command::Kind::Aim, point}, {Command::Kind::Click, point}});
}

void Session::divide(const Cell& cell) {
    const sf::Vector2i at = middleOf(cell);
    // The point lies inside the menu, measured from its corner; the entry used by remove is 37
    // pixels lower. The three commands share one frame and their order matters: the menu has to be
    // open before the click.
    const sf::Vector2i entry = menuCornerFor(at) + sf::Vector2i(50, 18);
    act({{Command::Kind::OpenMenu, at},
         {Command::Kind::Aim, entry},
         {Command::Kind::Click, entry}});
}

void Session::remove(const Cell& cell) {
    const sf::Vector2i at = middleOf(cell);
    const sf::Vector2i entry = menuCornerFor(at) + sf::Vector2i(50, 55);
    act({{Command::Kind::OpenMenu, at},
         {Command::Kind::Aim, entry},
         {Command::Kind::Click, entry}});
}

void Session::setSpeed(GameSpeed speed) {
    act({Command::setSpeed(speed)});
}

// Tries points three pixels apart, starting four pixels in. The first cell in the list that
// contains a point decides it: if that is another cell, the search moves to the next point. A
// visible sliver that falls between the points is not found.
std::optional<sf::Vector2i> Session::clickPointOf(const Cell& cell) const {
    const Outline& outline = played.shapes.cellOutline;
    for (int y = 4; y < cell.size.y; y += 3) {
        for (int x = 4; x < cell.size.x; x += 3) {
            const sf::Vector2i point = sf::Vector2i(cell.getPosition()) + sf::Vector2i(x, y);
            for (const auto& each : played.cells) {
                if (each->contains(outline, point)) {
                    if (each.get() == &cell) {
                        return point;
                    }
                    break;
                }
            }
        }
    }
    return std::nullopt;
}

void Session::selectAll(const std::vector<const Cell*>& cells) {
    bool first = true;
    for (const Cell* cell : cells) {
        // Looked up just before its click, since the frames played for earlier clicks may have
        // moved the cells. A covered cell is passed over without using up the plain first click.
        const std::optional<sf::Vector2i> point = clickPointOf(*cell);
        if (!point) {
            continue;
        }
        if (first) {
            act({{Command::Kind::Click, *point}});
            first = false;
        } else {
            act({{Command::Kind::Aim, unaffordable}, {Command::Kind::Click, *point}});
        }
    }
}

// Here count is a number of passes, not of frames: a pass that sends a cell makes two actions of 1
// + pace frames each, 14 frames at a pace of 6.
bool Session::feedUntil(const std::function<bool()>& holds, int count) {
    for (int i = 0; i < count; ++i) {
        if (holds()) {
            return true;
        }
        // One cell at a time: a click on a resting cell while another is selected would send
        // that one there.
        const Cell* resting = nullptr;
        bool anySelected = false;
        for (const auto& cell : played.cells) {
            anySelected = anySelected || cell->selected;
            if (!resting && !cell->moving && !cell->dividing) {
                resting = cell.get();
            }
        }
        if (anySelected) {
            resting = nullptr;
        }
        // The glucose that pays best for the ATP its way costs.
        const Nutrient* best = nullptr;
        double bestGain = 0;
        // A target is sought only on every tenth pass; the others just play a frame.
        if (resting && i % 10 == 0) {
            for (const auto& nutrient : played.nutrients) {
                const sf::Vector2f d = nutrient->position - resting->getPosition();
                // Five pixels cost one ATP. A medium glucose 300 pixels away costs 60 and gains
                // 30, beating a small one 50 pixels away that gains 20, but it is considered only
                // with more than 65 ATP in hand.
                const double price = std::sqrt(d.x * d.x + d.y * d.y) / 5.0;
                const double gain = worth(nutrient->kind) - price;
                if (nutrient->digestion == Digestion::Absorb && price < played.atp - 5 &&
                    gain > bestGain) {
                    bestGain = gain;
                    best = nutrient.get();
                }
            }
        }
        if (best) {
            select(*resting);
            // Half the size is added to aim at the nutrient's middle, as its position is a corner.
            sendTo(sf::Vector2i(best->position) + best->size / 2);
        } else {
            step();
        }
    }
    return holds();
}

std::string Session::finished() {
    // The end is written to a copy, so the session can play on and be finished again later.
    std::string done = bytes;
    writeEnd(done, {frames, playedMs, played.score, played.won, played.lost, digestOf(played)});
    return done;
}
