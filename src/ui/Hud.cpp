#include "ui/Hud.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Looks.hpp"
#include "ui/Messages.hpp"
#include "world/World.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>

namespace {
constexpr int priceBesidePointerPx = 15;

bool anyCellSelected(const World& world) {
    return std::any_of(world.cells.begin(), world.cells.end(),
                       [](const std::unique_ptr<Cell>& cell) { return cell->selected; });
}

const char* menuImage(int lit) {
    switch (lit) {
    case CellMenu::divide:
        return key::menuDivide;
    case CellMenu::remove:
        return key::menuRemove;
    default:
        return key::menu;
    }
}

void drawMenu(const CellMenu& menu, Looks& looks) {
    sf::Sprite sprite(looks.image(menuImage(menu.lit)));
    sprite.setPosition(sf::Vector2f(menu.corner));
    looks.canvas.draw(sprite);
}

// The price as it was last worked out, beside where the pointer then stood; before any, an empty
// text.
void drawPrice(const World& world, Looks& looks) {
    sf::Text& cost = looks.hud.cost;
    if (world.priceTag) {
        const std::string label = costLabel(world.priceTag->price);
        if (cost.getString() != label) {
            cost.setString(label);
        }
        cost.setPosition(static_cast<float>(world.priceTag->point.x + priceBesidePointerPx),
                         static_cast<float>(world.priceTag->point.y));
    }
    looks.canvas.draw(cost);
}
} // namespace

void drawHud(const World& world, Messages& messages, Looks& looks, sf::Vector2i pointer) {
    looks.hud.atp.setString(atpLabel(world.atp));
    looks.canvas.draw(looks.hud.atp);
    if (world.menu.open) {
        drawMenu(world.menu, looks);
    }
    if (anyCellSelected(world)) {
        drawPrice(world, looks);
    }
    messages.draw(looks.canvas, pointer);
    looks.hud.score.setString(scoreLabel(world.score));
    looks.canvas.draw(looks.hud.score);
}
