// Plays a few play-throughs with the game as it stands, driven by a player that looks at the world
// and acts on it, and writes for each its seed, every frame's time and input, and a hash of the
// world's state after every frame. They are what a rework of the world must give again, frame for
// frame, from the same seed, frame times and input.
//   xvfb-run -a -s '-screen 0 1920x1400x24' build/test-release/tests/record_play_throughs
// Run from the repository root; writes tests/world/play-throughs/.
#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "support/ScratchHome.hpp"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

template <typename List, typename Item>
int indexIn(const List& list, const Item* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void dumpNutrient(std::ostream& out, const Nutrient& n, const Game& game) {
    out << ' ' << n.yield << '/' << n.mode << '/' << n.cellsRequired << '@'
        << hex(n.sprite.getPosition().x) << ',' << hex(n.sprite.getPosition().y) << 't'
        << hex(n.timeLeft) << (n.digested ? "D" : "") << '[';
    for (const Cell* cell : n.attachedCells) {
        out << indexIn(game.cells, cell) << ';';
    }
    out << ']';
}

// Everything of the world's state, in a fixed order, numbers exactly.
std::string stateOf(const Game& game) {
    std::ostringstream out;
    out << "atp " << hex(game.atp) << " cost " << hex(game.moveCost) << " score " << game.score
        << " won " << game.won << " lost " << game.gameOver << '\n';
    out << "menu " << game.inMenu << ' ' << game.menuHover << ' ' << game.menuRectM.left << ','
        << game.menuRectM.top << " target " << indexIn(game.cells, game.targetCell) << '\n';
    out << "price " << game.hud.cost.getString().toAnsiString() << " at "
        << hex(game.hud.cost.getPosition().x) << ',' << hex(game.hud.cost.getPosition().y) << '\n';
    out << "clocks " << hex(game.glucose1Countdown) << ' ' << hex(game.glucose2Countdown) << ' '
        << hex(game.glucose3Countdown) << ' ' << hex(game.lipid1Countdown) << '\n';
    out << "boss " << game.boss->life << ' ' << game.boss->touchingCells << '\n';
    for (const auto& cell : game.cells) {
        const sf::Vector2f p = cell->getPosition();
        out << "cell " << hex(p.x) << ',' << hex(p.y) << " to " << hex(cell->target.x) << ','
            << hex(cell->target.y) << " v " << hex(cell->velocity.x) << ',' << hex(cell->velocity.y)
            << " life " << hex(cell->life) << " flags " << cell->selected << cell->headingRight
            << cell->headingDown << cell->moving << cell->dividing << cell->expired
            << cell->attached << cell->touchingBoss << " lipid "
            << indexIn(game.nutrients, cell->attachedTo) << " carries";
        for (const auto& carried : cell->absorbed) {
            dumpNutrient(out, *carried, game);
        }
        out << '\n';
    }
    out << "field";
    for (const auto& nutrient : game.nutrients) {
        dumpNutrient(out, *nutrient, game);
    }
    out << '\n';
    for (const Animation& division : game.divisions) {
        out << "division " << hex(division.position.x) << ',' << hex(division.position.y) << ' '
            << division.current << ' ' << hex(division.elapsed) << ' ' << division.finished
            << division.cellExpired << division.daughters << '\n';
    }
    out << "cues";
    for (const Cue cue : game.lastCues) {
        out << ' ' << static_cast<int>(cue);
    }
    out << '\n';
    return out.str();
}

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// One input of a frame: the pointer moved to a point, or a button pressed there.
struct Input {
    char kind; // 'a' moved (aim), 'c' left press (click), 'm' right press (menu)
    sf::Vector2i point;
};

class Player {
  public:
    Player(Game& game, unsigned style) : game(game), random(style), style(style) {}

    // What the player does this frame.
    std::vector<Input> inputs() {
        std::vector<Input> out;
        if (game.gameOver) {
            return out; // a right click would start again: the recording ends with the loss
        }
        if (game.inMenu) {
            // Choose an entry, sometimes in the same frame as the aim, sometimes none.
            const sf::Vector2i corner(game.menuRectM.left, game.menuRectM.top);
            const int pick = uniform(0, 9);
            if (pick < 6) {
                out.push_back({'a', corner + sf::Vector2i(50, 18)});
            } else if (pick < 8) {
                out.push_back({'a', corner + sf::Vector2i(50, 55)});
            } else if (pick < 9) {
                out.push_back({'m', anyCellMiddle()});
            }
            if (chance(0.5) || pick == 9) {
                out.push_back({'c', clickable(anyPoint())});
            }
            return out;
        }
        const Cell* selected = nullptr;
        for (const auto& cell : game.cells) {
            if (cell->selected) {
                selected = cell.get();
            }
        }
        if (style == 4) {
            // Thrifty: now and then a look around, and no order at all, so that lives run out.
            if (chance(0.01)) {
                out.push_back({'a', anyPoint()});
            }
            if (!selected && chance(0.005)) {
                out.push_back({'c', clickable(anyCellMiddle())});
            }
            return out;
        }
        const double redirect = style == 2 ? 0.02 : 0.004;
        if (selected && chance(selected->moving ? redirect : 0.5)) {
            const sf::Vector2i to = destinationFor(*selected);
            out.push_back({'a', to});
            const sf::Vector2f d = sf::Vector2f(to) - selected->getPosition();
            const double price = std::sqrt(d.x * d.x + d.y * d.y) / 5.0;
            // Mostly what it can afford; now and then an order it cannot pay for.
            if (chance(price < 0.4 * game.atp ? 0.8 : 0.03)) {
                out.push_back({'c', clickable(to)});
            }
        } else if (!selected && !game.cells.empty() && chance(0.08)) {
            out.push_back({'c', clickable(anyCellMiddle())});
        }
        const double divideAbove = style == 2 ? 60.0 : 150.0;
        if (!game.cells.empty() && chance(game.atp > divideAbove ? 0.02 : 0.004)) {
            out.push_back({'m', anyCellMiddle()});
        }
        if (chance(0.02)) {
            out.push_back({'a', anyPoint()});
        }
        if (chance(0.004)) {
            out.push_back({'c', clickable(anyPoint())});
        }
        if (chance(0.003)) {
            out.push_back({'m', anyPoint()});
        }
        return out;
    }

    double frameTime() {
        const int pick = uniform(0, 999);
        if (pick < 20) {
            return 0.0;
        }
        if (pick < 30) {
            return 33.0;
        }
        if (pick < 35) {
            return 250.0;
        }
        if (pick < 40) {
            return uniform(1, 100);
        }
        return pick % 3 ? 16.0 : 17.0;
    }

  private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    sf::Vector2i anyPoint() { return {uniform(-20, 1385), uniform(-20, 787)}; }

    sf::Vector2i anyCellMiddle() {
        const Cell& cell = *game.cells[static_cast<std::size_t>(
            uniform(0, static_cast<int>(game.cells.size()) - 1))];
        return sf::Vector2i(cell.getPosition()) + sf::Vector2i(34, 36);
    }

    // A left click never lands on the corner buttons, which are not the world's.
    static sf::Vector2i clickable(sf::Vector2i point) {
        if (point.x >= 0 && point.x < 150 && point.y >= 0 && point.y < 50) {
            point.y += 60;
        }
        return point;
    }

    sf::Vector2i destinationFor(const Cell& cell) {
        const int pick = uniform(0, 9);
        if (pick < (style == 2 ? 6 : 8) && !game.nutrients.empty()) {
            // The nearest food, or one at random.
            const Nutrient* best = nullptr;
            float bestDistance = 1e9f;
            for (const auto& nutrient : game.nutrients) {
                const sf::Vector2f d = nutrient->sprite.getPosition() - cell.getPosition();
                const float distance = d.x * d.x + d.y * d.y;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = nutrient.get();
                }
            }
            if (pick < 1) {
                best = game.nutrients[static_cast<std::size_t>(
                                          uniform(0, static_cast<int>(game.nutrients.size()) - 1))]
                           .get();
            }
            return sf::Vector2i(best->sprite.getPosition()) + sf::Vector2i(10, 10);
        }
        if (pick < 9) {
            return {uniform(560, 830), uniform(230, 515)}; // the boss
        }
        return anyPoint();
    }

    Game& game;
    std::mt19937 random;
    unsigned style;
};

// Puts the pointer on a window pixel and drops the motion the X server reports for it, so the
// game sees exactly the events handed to it.
void pointTo(Game& game, sf::Vector2i point) {
    sf::Mouse::setPosition(point, game.window);
    (void)sf::Mouse::getPosition(game.window);
    for (sf::Event ignored; game.window.pollEvent(ignored);) {
    }
}

void hand(Game& game, const Input& input) {
    pointTo(game, input.point);
    sf::Event event;
    if (input.kind == 'a') {
        event.type = sf::Event::MouseMoved;
        event.mouseMove = {input.point.x, input.point.y};
    } else {
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {input.kind == 'c' ? sf::Mouse::Left : sf::Mouse::Right, input.point.x,
                             input.point.y};
    }
    game.handleEvent(event);
}

void record(const std::string& name, unsigned seed, unsigned style, int frames) {
    Game game;
    std::srand(seed);
    if (!game.start()) {
        std::fprintf(stderr, "set-up failed\n");
        std::exit(1);
    }
    game.window.setFramerateLimit(0);
    Player player(game, style);
    std::ofstream out("tests/world/play-throughs/" + name + ".txt");
    out << "seed " << seed << '\n';
    int lostFrames = 0;
    std::vector<int> cueCounts(cueCount, 0);
    std::size_t mostAttached = 0, mostOnBoss = 0, mostSelected = 0;
    for (int frame = 0; frame < frames && lostFrames < 300; ++frame) {
        const double frameTime = frame == 0 ? 0.0 : player.frameTime();
        const std::vector<Input> inputs = player.inputs();
        for (const Input& input : inputs) {
            hand(game, input);
        }
        // Nothing the player did not do: no focus, no window manager.
        game.paused = false;
        game.focusLostForMs = -1.0;
        game.frame(frameTime);
        lostFrames += game.gameOver;
        for (const Cue cue : game.lastCues) {
            ++cueCounts[static_cast<std::size_t>(cue)];
        }
        std::size_t selectedNow = 0;
        for (const auto& cell : game.cells) {
            selectedNow += cell->selected;
        }
        mostSelected = std::max(mostSelected, selectedNow);
        mostOnBoss = std::max<std::size_t>(mostOnBoss, game.boss->touchingCells);
        for (const auto& nutrient : game.nutrients) {
            mostAttached = std::max(mostAttached, nutrient->attachedCells.size());
        }
        out << frameTime;
        for (const Input& input : inputs) {
            out << ' ' << input.kind << input.point.x << ',' << input.point.y;
        }
        char hash[32];
        std::snprintf(hash, sizeof hash, "%016" PRIx64, fnv1a(stateOf(game)));
        out << " = " << hash << '\n';
        if (frame % 500 == 0 || std::getenv("ZYMORA_DUMP_ALL")) {
            std::printf("%s frame %d: %zu cells, %zu nutrients, atp %.1f, score %d\n%s",
                        name.c_str(), frame, game.cells.size(), game.nutrients.size(), game.atp,
                        game.score, std::getenv("ZYMORA_DUMP_ALL") ? stateOf(game).c_str() : "");
        }
    }
    std::printf("%s: %zu cells, atp %.1f, score %d, boss %d, lost %d, won %d\n", name.c_str(),
                game.cells.size(), game.atp, game.score, game.boss->life, game.gameOver, game.won);
    std::printf("  cues:");
    for (int count : cueCounts) {
        std::printf(" %d", count);
    }
    std::printf("; most on a lipid %zu, on the boss %zu, selected %zu\n", mostAttached, mostOnBoss,
                mostSelected);
    game.window.close();
    game.finish();
}

} // namespace

int main() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const ScratchHome home;
    home.markGuideSeen();
    record("careful", 42, 1, 4000);
    record("busy", 20261217, 2, 4000);
    record("long-frames", 7, 3, 2500);
    record("thrifty", 1234, 4, 9000);
    return 0;
}
