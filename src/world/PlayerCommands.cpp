#include "world/PlayerCommands.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "ui/Hud.hpp"
#include "world/Distance.hpp"

#include <algorithm>

namespace {
constexpr double pxPerAtp = 5.0;
constexpr int costBesidePointerPx = 15;

void selectCellAt(Game& game, const sf::Vector2i& point) {
    const Outline* outline = game.registry->getOutline(key::cellOutline);
    if (!outline) {
        return;
    }
    for (const std::unique_ptr<Cell>& cell : game.cells) {
        if (cell->contains(*outline, point)) {
            cell->setSelected(true);
            return; // where cells overlap, the first one in the list
        }
    }
}
} // namespace

void priceMove(Game& game) {
    // Each selected cell would overwrite the price, so the last one in the list sets it.
    const auto last =
        std::find_if(game.cells.rbegin(), game.cells.rend(),
                     [](const std::unique_ptr<Cell>& cell) { return cell->selected; });
    if (last == game.cells.rend()) {
        return;
    }
    const sf::Vector2i m = game.pointerPosition();
    const sf::Vector2f p = (*last)->getPosition();
    const float distance =
        gameDistance(static_cast<float>(m.x) - p.x, static_cast<float>(m.y) - p.y);
    game.moveCost = static_cast<double>(distance) / pxPerAtp;
    game.hud.cost.setString(costLabel(game.moveCost));
    game.hud.cost.setPosition(static_cast<float>(m.x + costBesidePointerPx),
                              static_cast<float>(m.y));
}

void orderOrSelect(Game& game) {
    const sf::Vector2i m = game.pointerPosition();
    bool ordered = false;
    for (const std::unique_ptr<Cell>& cell : game.cells) {
        if (!cell->selected) {
            continue;
        }
        // The first cell pays and the price drops to 0: the rest of the group goes along free.
        if (game.atp - game.moveCost <= 0.0) {
            showNotEnoughAtp(game);
        } else {
            cell->setTarget(m.x, m.y);
            game.atp -= game.moveCost;
            game.moveCost = 0.0;
            ordered = true;
        }
    }
    if (!ordered) {
        selectCellAt(game, m);
    }
}
