#include "ui/Hud.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Feedback.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/Looks.hpp"
#include "ui/Messages.hpp"
#include "world/Colony.hpp"
#include "world/FieldSize.hpp"
#include "world/World.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>

namespace {
constexpr int priceBesidePointerPx = 15;
constexpr float besideMenuPx = 8.f;
constexpr float besideScorePx = 18.f;
const sf::Color captionBacking(0, 0, 0, 150);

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

void drawMenu(const World& world, Looks& looks) {
    const CellMenu& menu = world.menu;
    sf::Sprite sprite(looks.image(menuImage(menu.lit)));
    sprite.setPosition(sf::Vector2f(menu.corner()));
    looks.canvas.draw(sprite);

    // What dividing gives, beside its entry: right of the menu, or left of it where the field
    // ends too soon.
    sf::Text& caption = looks.hud.divides;
    const std::string utf8 = divideCaption(colonySize(world) < colonyCap);
    const sf::String words = sf::String::fromUtf8(utf8.begin(), utf8.end());
    if (caption.getString() != words) {
        caption.setString(words);
    }
    const sf::FloatRect bounds = caption.getLocalBounds();
    const float width = std::ceil(bounds.left + bounds.width);
    const float height = static_cast<float>(caption.getCharacterSize());
    const sf::IntRect entry = menu.divideArea();
    float left = static_cast<float>(entry.left + entry.width) + besideMenuPx;
    if (left + width > static_cast<float>(fieldWidth)) {
        left = static_cast<float>(entry.left) - besideMenuPx - width;
    }
    const float top = std::round(static_cast<float>(entry.top) +
                                 (static_cast<float>(entry.height) - height) / 2.f - 2.f);
    looks.canvas.fill({left - 4.f, top, width + 8.f, height + 6.f}, captionBacking);
    caption.setPosition(left, top);
    looks.canvas.draw(caption);
}

// Away from normal, the speed in words, left of the score.
void drawSpeed(GameSpeed speed, Looks& looks) {
    sf::Text& words = looks.hud.speed;
    const std::string utf8 = speedLabel(speed);
    const sf::String label = sf::String::fromUtf8(utf8.begin(), utf8.end());
    if (words.getString() != label) {
        words.setString(label);
    }
    const sf::FloatRect bounds = words.getLocalBounds();
    const sf::Vector2f score = looks.hud.score.getPosition();
    words.setPosition(std::round(score.x - besideScorePx - bounds.left - bounds.width), score.y);
    looks.canvas.draw(words);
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

void drawHud(const World& world, Messages& messages, const Feedback& feedback, Looks& looks,
             sf::Vector2i pointer) {
    sf::Text& atp = looks.hud.atp;
    atp.setString(atpLabel(world.atp));
    atp.setFillColor(atpColour(atpLevelOf(world.atp), feedback.clockMs));
    looks.canvas.draw(atp);
    drawCounterFeedback(feedback, looks);
    if (world.menu.open) {
        drawMenu(world, looks);
    }
    if (anyCellSelected(world)) {
        drawPrice(world, looks);
    }
    messages.draw(looks.canvas, pointer);
    looks.hud.score.setString(scoreLabel(world.score));
    looks.canvas.draw(looks.hud.score);
    if (world.speed != GameSpeed::Normal) {
        drawSpeed(world.speed, looks);
    }
}
