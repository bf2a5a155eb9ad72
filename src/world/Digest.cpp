#include "world/Digest.hpp"

#include "world/World.hpp"

#include <cstring>
#include <type_traits>

namespace {
// FNV-1a over the bytes of each number, taken one by one in a fixed order.
class Fingerprint {
  public:
    template <typename Number>
    void add(Number value) {
        static_assert(std::is_arithmetic_v<Number> || std::is_enum_v<Number>);
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes) {
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    void add(sf::Vector2f v) {
        add(v.x);
        add(v.y);
    }
    void add(sf::Vector2i v) {
        add(v.x);
        add(v.y);
    }
    std::uint64_t value() const { return hash; }

  private:
    std::uint64_t hash = 1469598103934665603ull;
};

template <typename List, typename Item>
std::int32_t indexIn(const List& list, const Item* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

void addNutrient(Fingerprint& print, const Nutrient& nutrient, const World& world) {
    print.add(nutrient.kind);
    print.add(nutrient.position);
    print.add(nutrient.size);
    print.add(nutrient.yield);
    print.add(nutrient.mode);
    print.add(nutrient.timeLeft);
    print.add(nutrient.digested);
    print.add(nutrient.cellsRequired);
    print.add(nutrient.inSlot);
    print.add(static_cast<std::uint32_t>(nutrient.attachedCells.size()));
    for (const Cell* cell : nutrient.attachedCells) {
        print.add(indexIn(world.cells, cell));
    }
}
} // namespace

std::uint64_t digestOf(const World& world) {
    Fingerprint print;
    world.random.visitState([&](std::uint32_t word) { print.add(word); });
    print.add(world.timeMs);
    print.add(world.atp);
    print.add(world.moveCost);
    print.add(world.priceTag.has_value());
    if (world.priceTag) {
        print.add(world.priceTag->price);
        print.add(world.priceTag->point);
    }
    print.add(world.score);
    // Only away from normal: a world that has only ever run at normal speed digests as one made
    // before there were speeds, so their recordings check as they always did.
    if (world.speed != GameSpeed::Normal || world.slowestSpeed != GameSpeed::Normal ||
        world.bossFramesOwed != 0.0) {
        print.add(world.speed);
        print.add(world.slowestSpeed);
        print.add(world.bossFramesOwed);
    }
    print.add(world.won);
    print.add(world.lost);
    for (const Respawn& respawn : world.respawns) {
        print.add(respawn.countdown);
        print.add(respawn.period);
    }
    print.add(world.boss.life);
    print.add(world.boss.touchingCells);
    print.add(world.menu.open);
    print.add(world.menu.openedAt);
    print.add(static_cast<int>(world.menu.lit));
    print.add(indexIn(world.cells, world.menu.target));
    print.add(static_cast<std::uint32_t>(world.cells.size()));
    for (const auto& cell : world.cells) {
        print.add(cell->position);
        print.add(cell->size);
        print.add(cell->selected);
        print.add(cell->velocity);
        print.add(cell->target);
        print.add(cell->headingRight);
        print.add(cell->headingDown);
        print.add(cell->moving);
        print.add(cell->dividing);
        print.add(cell->expired);
        print.add(cell->life);
        print.add(cell->attached);
        print.add(cell->touchingBoss);
        print.add(indexIn(world.nutrients, cell->attachedTo));
        print.add(static_cast<std::uint32_t>(cell->absorbed.size()));
        for (const auto& carried : cell->absorbed) {
            addNutrient(print, *carried, world);
        }
    }
    print.add(static_cast<std::uint32_t>(world.nutrients.size()));
    for (const auto& nutrient : world.nutrients) {
        addNutrient(print, *nutrient, world);
    }
    print.add(static_cast<std::uint32_t>(world.divisions.size()));
    for (const Animation& division : world.divisions) {
        print.add(division.position);
        print.add(division.elapsed);
        print.add(division.current);
        print.add(division.shown);
        print.add(division.finished);
        print.add(division.cellExpired);
        print.add(division.daughters);
    }
    return print.value();
}
