// Makes the regression suite of real games, tests/replays: each a play-through played by a script
// of commands, recorded as the game records, from the first seed on which the script reaches what
// the game must show. The same on every run; when a rule changes on purpose, run it again
// (tools/make_replays.sh) and the changed recordings and their lines show in review.
//   make_replays ROOT
#include "replay/Check.hpp"
#include "world/Colony.hpp"

#include "Session.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

namespace {

using Script = bool (*)(Session&);

int count(const World& world, Cue cue) {
    return static_cast<int>(std::count_if(world.notes.begin(), world.notes.end(),
                                          [&](const Note& note) { return note.cue == cue; }));
}

std::vector<const Cell*> cellsOf(const World& world) {
    std::vector<const Cell*> cells;
    for (const auto& cell : world.cells) {
        cells.push_back(cell.get());
    }
    return cells;
}

// Sends cells to point in waves until done holds: cells born of one another stand on one another,
// and a click selects the one in front, so each wave sends the cells a click can select that are
// not there yet (arrived says which are), and uncovers those behind them.
void sendInWaves(Session& s, sf::Vector2i point, const std::function<bool(const Cell&)>& arrived,
                 const std::function<bool()>& done) {
    for (int wave = 0; wave < 10 && !done() && !s.world().lost; ++wave) {
        std::vector<const Cell*> waiting;
        for (const Cell* cell : cellsOf(s.world())) {
            if (!arrived(*cell) && s.clickPointOf(*cell)) {
                waiting.push_back(cell);
            }
        }
        s.selectAll(waiting);
        s.sendTo(point);
        s.stepUntil(
            [&] {
                return std::none_of(s.world().cells.begin(), s.world().cells.end(),
                                    [](const auto& cell) { return cell->selected; });
            },
            300);
    }
}

// Divides cells from the menu, the first that can be, until the colony holds count.
void divideUpTo(Session& s, std::size_t count) {
    while (colonySize(s.world()) < count && !s.world().lost) {
        for (const Cell* cell : cellsOf(s.world())) {
            if (colonySize(s.world()) < count) {
                s.divide(*cell);
            }
        }
        s.stepUntil([&] { return s.world().divisions.empty(); }, 200);
    }
}

// Nothing but the upkeep: the ATP runs out, and the world runs on behind the loss.
bool lost(Session& s) {
    if (!s.stepUntil([&] { return s.world().lost; }, 10000)) {
        return false;
    }
    s.idle(300);
    return true;
}

// The first cell ordered farther than its ATP pays for: refused.
bool notEnoughAtp(Session& s) {
    s.idle(30);
    const Cell& cell = *s.world().cells.at(0);
    s.select(cell);
    // The far corner of the field: more than 683 px away, 136 ATP and more.
    s.sendTo({cell.getPosition().x < 683 ? 1360 : 5, cell.getPosition().y < 384 ? 760 : 5});
    const bool refused = count(s.world(), Cue::Refusal) == 1;
    s.idle(120);
    return refused && !s.world().lost;
}

// The first cell divided from its menu, for 10 ATP, into two of 50 to 99 s.
bool division(Session& s) {
    s.idle(30);
    s.divide(*s.world().cells.at(0));
    if (count(s.world(), Cue::Division) != 1) {
        return false;
    }
    return s.stepUntil([&] { return s.world().cells.size() == 2; }, 200) && (s.idle(120), true);
}

// The first cell fed until its life runs out: it splits into two cells of 10 s.
bool expiry(Session& s) {
    bool expired = false;
    s.feedUntil(
        [&] {
            expired = expired || count(s.world(), Cue::Expiry) > 0;
            return expired;
        },
        7000);
    if (!expired || s.world().lost) {
        return false;
    }
    return s.stepUntil([&] { return s.world().cells.size() == 2; }, 200) &&
           s.world().cells[0]->life <= 10.0 && (s.idle(120), true);
}

// Five cells on a lipid for five seconds: it breaks into six medium glucose.
bool lipid(Session& s) {
    if (!s.feedUntil([&] { return s.world().atp > 500; }, 20000)) {
        return false;
    }
    divideUpTo(s, 5);
    const Nutrient* target = nullptr;
    for (const auto& nutrient : s.world().nutrients) {
        if (nutrient->digestion == Digestion::Attach) {
            target = nutrient.get();
            break;
        }
    }
    if (!target || s.world().cells.size() < 5) {
        return false;
    }
    const sf::Vector2f corner = target->position;
    const auto holders = [&] { return target->attachedCells.size(); };
    sendInWaves(
        s, sf::Vector2i(corner) + target->size / 2,
        [&](const Cell& cell) { return cell.attachedTo == target; },
        [&] { return holders() >= 5; });
    if (holders() < 5) {
        return false;
    }
    // Broken: no lipid lies there any more, and six medium glucose do.
    const auto broken = [&] {
        int pieces = 0;
        for (const auto& nutrient : s.world().nutrients) {
            if (nutrient->position == corner) {
                if (nutrient->kind == NutrientKind::Lipid1) {
                    return false;
                }
                pieces += nutrient->kind == NutrientKind::Glucose2;
            }
        }
        return pieces >= 6;
    };
    return s.stepUntil(broken, 1000) && !s.world().lost && (s.idle(120), true);
}

// Twenty cells on the boss at once: it loses its life, and the world plays on.
bool won(Session& s) {
    if (!s.feedUntil([&] { return s.world().atp > 1000; }, 20000)) {
        return false;
    }
    divideUpTo(s, 22);
    sendInWaves(
        s, {695, 373}, [](const Cell& cell) { return cell.touchingBoss; },
        [&] { return s.world().boss.touchingCells >= 20; });
    return s.stepUntil([&] { return s.world().won; }, 300) && (s.idle(120), true);
}

// A game played gentle, then relaxed: the world moves at half its pace, then three quarters,
// while the score counts the time played. Its line names both speeds.
bool slower(Session& s) {
    s.setSpeed(GameSpeed::Gentle);
    s.feedUntil([&] { return s.world().timeMs >= 20000; }, 20000);
    s.setSpeed(GameSpeed::Relaxed);
    s.feedUntil([&] { return s.world().timeMs >= 40000; }, 20000);
    return !s.world().lost && s.world().score > 3000;
}

// Nothing but time: the first cell's life runs out, and its line doubles every ten seconds or so,
// past a hundred cells and the loss.
bool colony(Session& s) {
    return s.stepUntil([&] { return colonySize(s.world()) >= 100; }, 20000) && (s.idle(60), true);
}

// The play-through that follows a lost one, started again with a right click: from the same seed
// (as zymora --seed plays every play-through of a run), the same field, with nothing carried over.
bool again(Session& s) {
    s.idle(180);
    return !s.world().lost;
}

// Writes the recording to folder/file, unless the one there still plays as this one does: a
// recording made by an older version (an older format) stays as it was made, and so keeps being
// checked as such. What the check says of the file kept.
CheckOutcome keepOrWrite(const std::string& folder, const std::string& file,
                         const std::string& bytes) {
    const std::string path = folder + "/" + file;
    const CheckOutcome kept = checkRecording(path, file);
    const std::string fresh = folder + "/." + file + ".new";
    std::ofstream(fresh, std::ios::binary) << bytes;
    const CheckOutcome made = checkRecording(fresh, file);
    if (kept.status == 0 && kept.line == made.line) {
        std::filesystem::remove(fresh);
        return kept;
    }
    std::filesystem::rename(fresh, path);
    return made;
}

struct Scenario {
    const char* name;
    Script script;
    std::uint32_t firstSeed;
    int paceFrames = 0; // frames the player lets pass after each thing it does
    const char* folder = "tests/replays";
    double longestSeconds = 0; // of world time, when it must be shorter (0: any)
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_replays ROOT\n";
        return 2;
    }
    const std::string root = argv[1];
    const std::optional<Shapes> shapes = loadShapes(root, std::cerr);
    if (!shapes) {
        return 1;
    }
    const Scenario scenarios[] = {
        {"won", won, 1},
        {"lost", lost, 1},
        {"lipid", lipid, 1},
        {"division", division, 1},
        {"expiry", expiry, 1},
        {"not-enough-atp", notEnoughAtp, 1},
        {"colony", colony, 1},
        {"slower", slower, 1},
        // The game the guide offers to watch, shipped with the game's data: won in under two
        // minutes, by a player who takes a tenth of a second over each thing it does.
        {"a-game-won", won, 1, 6, "demo", 120},
    };
    std::ofstream expected(root + "/tests/replays/expected.txt");
    std::uint32_t lostSeed = 0;
    for (const Scenario& scenario : scenarios) {
        for (std::uint32_t seed = scenario.firstSeed;; ++seed) {
            Session session(*shapes, seed, scenario.paceFrames);
            const bool shown = scenario.script(session);
            if (!shown || (scenario.longestSeconds > 0 &&
                           session.world().timeMs > scenario.longestSeconds * 1000)) {
                if (std::getenv("MAKE_REPLAYS_TELL")) {
                    const World& w = session.world();
                    std::cerr << scenario.name << " seed " << seed << " failed at " << w.timeMs
                              << " ms: atp " << w.atp << ", " << w.cells.size() << " cells, lost "
                              << w.lost << ", boss " << w.boss.life << "/" << w.boss.touchingCells
                              << '\n';
                }
                continue;
            }
            const std::string file = std::string(scenario.name) + ".replay";
            const std::string folder = root + "/" + scenario.folder;
            std::filesystem::create_directories(folder);
            const CheckOutcome outcome = keepOrWrite(folder, file, session.finished());
            std::cout << "seed " << seed << ": " << outcome.line << '\n';
            expected << outcome.line << '\n';
            if (std::string(scenario.name) == "lost") {
                lostSeed = seed;
            }
            break;
        }
    }
    // The play-through that follows the lost one.
    Session next(*shapes, lostSeed);
    again(next);
    const CheckOutcome outcome =
        keepOrWrite(root + "/tests/replays", "restart-after-loss.replay", next.finished());
    std::cout << "seed " << lostSeed << ": " << outcome.line << '\n';
    expected << outcome.line << '\n';
    return 0;
}
