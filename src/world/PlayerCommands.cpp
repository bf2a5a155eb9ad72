#include "world/PlayerCommands.hpp"

#include "world/Distance.hpp"
#include "world/World.hpp"

#include <algorithm>

namespace {
constexpr double pxPerAtp = 5.0;

void selectCellAt(World& world, const sf::Vector2i& point) {
    for (const std::unique_ptr<Cell>& cell : world.cells) {
        if (cell->contains(world.shapes.cellOutline, point)) {
            cell->setSelected(true);
            return; // where cells overlap, the first one in the list
        }
    }
}
} // namespace

void priceMove(World& world, sf::Vector2i point) {
    // Each selected cell would overwrite the price, so the last one in the list sets it.
    const auto last =
        std::find_if(world.cells.rbegin(), world.cells.rend(),
                     [](const std::unique_ptr<Cell>& cell) { return cell->selected; });
    if (last == world.cells.rend()) {
        return;
    }
    const sf::Vector2f p = (*last)->getPosition();
    const float distance =
        gameDistance(static_cast<float>(point.x) - p.x, static_cast<float>(point.y) - p.y);
    world.moveCost = static_cast<double>(distance) / pxPerAtp;
    world.priceTag = PriceTag{world.moveCost, point};
}

void orderOrSelect(World& world, sf::Vector2i point) {
    bool ordered = false;
    for (const std::unique_ptr<Cell>& cell : world.cells) {
        if (!cell->selected) {
            continue;
        }
        // The first cell pays and the price drops to 0: the rest of the group goes along free.
        if (world.atp - world.moveCost <= 0.0) {
            world.refuse(point);
        } else {
            cell->setTarget(point.x, point.y);
            world.atp -= world.moveCost;
            if (world.moveCost > 0.0) {
                world.noteSpent(world.moveCost, point);
            }
            world.moveCost = 0.0;
            ordered = true;
        }
    }
    if (!ordered) {
        selectCellAt(world, point);
    }
}
