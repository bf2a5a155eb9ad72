#pragma once

#include "world/World.hpp"

#include <cmath>
#include <random>
#include <vector>

// A player that plays by looking at the world: sends a resting cell to the nearest food it can
// afford, divides a cell when rich, and now and then clicks somewhere for nothing. Its commands
// are all the world learns of it, so what it plays is a seed, frame times and those commands.
class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(unsigned seed) : random(seed) {}

    // The commands of the next frame, given the world as the last frame left it.
    std::vector<Command> commandsFor(const World& world) {
        std::vector<Command> commands;
        if (world.lost || world.cells.empty()) {
            return commands;
        }
        if (world.menu.open) {
            commands.push_back({Command::Kind::Aim, world.menu.corner() + sf::Vector2i(50, 18)});
            commands.push_back({Command::Kind::Click, world.menu.corner() + sf::Vector2i(50, 18)});
            return commands;
        }
        const Cell* selected = nullptr;
        for (const auto& cell : world.cells) {
            if (cell->selected) {
                selected = cell.get();
            }
        }
        if (selected && !selected->moving && chance(0.3)) {
            if (const Nutrient* food = nearestFood(world, *selected)) {
                const sf::Vector2i to = sf::Vector2i(food->position) + sf::Vector2i(8, 8);
                const sf::Vector2f d = sf::Vector2f(to) - selected->getPosition();
                if (std::sqrt(d.x * d.x + d.y * d.y) / 5.0 < 0.5 * world.atp) {
                    commands.push_back({Command::Kind::Aim, to});
                    commands.push_back({Command::Kind::Click, to});
                }
            }
        } else if (!selected && chance(0.05)) {
            commands.push_back({Command::Kind::Click, middleOf(anyCell(world))});
        } else if (world.atp > 150 && world.cells.size() < 40 && chance(0.01)) {
            commands.push_back({Command::Kind::OpenMenu, middleOf(anyCell(world))});
        } else if (chance(0.002)) {
            commands.push_back({Command::Kind::Click, {uniform(150, 1300), uniform(60, 760)}});
        }
        return commands;
    }

    // Mostly 16 and 17 ms, now and then a stall of up to a quarter second or a frame of none.
    double frameTime() {
        const int pick = uniform(0, 199);
        return pick == 0 ? 0.0 : pick == 1 ? uniform(18, 250) : pick % 3 ? 16.0 : 17.0;
    }

  private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    const Cell& anyCell(const World& world) {
        return *world.cells[static_cast<std::size_t>(
            uniform(0, static_cast<int>(world.cells.size()) - 1))];
    }

    static sf::Vector2i middleOf(const Cell& cell) {
        return sf::Vector2i(cell.getPosition()) + cell.size / 2;
    }

    static const Nutrient* nearestFood(const World& world, const Cell& cell) {
        const Nutrient* nearest = nullptr;
        float best = 1e12f;
        for (const auto& nutrient : world.nutrients) {
            const sf::Vector2f d = nutrient->position - cell.getPosition();
            if (nutrient->digestion == Digestion::Absorb && d.x * d.x + d.y * d.y < best) {
                best = d.x * d.x + d.y * d.y;
                nearest = nutrient.get();
            }
        }
        return nearest;
    }

    std::mt19937 random;
};
