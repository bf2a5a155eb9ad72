/*
 * Shows what the priced move would cost and bring. wayOf gathers the selected cells' middles, the
 * target, the nutrients swept and both amounts; drawWayOnField then draws the dots, the rings and
 * the label's backing. The label itself is drawn by a separate call, drawWayLabel, so that it can
 * come later with the other texts. Both label calls go through placeLabel, which keeps the words
 * and their backing together.
 */
#include "ui/Way.hpp"

#include "ui/Looks.hpp"
#include "ui/Marks.hpp"
#include "world/FieldSize.hpp"
#include "world/Sweep.hpp"
#include "world/WholeNumber.hpp"
#include "world/World.hpp"

#include <cmath>

namespace {
constexpr float dotPx = 4.f;
constexpr float dotSpacingPx = 14.f;
// The dots start outside the cell: its number stands at its middle.
constexpr float clearOfTheCellPx = 40.f;
const sf::Color dotColour(225, 240, 240, 150);
const sf::Color ringColour(255, 214, 64); // the gold of the speed and of the won title
const sf::Color labelColour(sf::Color::White);
const sf::Color dearColour(255, 128, 112); // a red as light as it can be and stay red, to read
const sf::Color labelBacking(0, 0, 0, 170);
constexpr float besidePointerPx = 18.f;
constexpr float labelPaddingPx = 4.f;

// The indices follow the order in which Looks::load fills glucoseRings. A lipid has no ring and
// gives null, which drawRing takes as nothing to draw.
const sf::Texture* ringFor(const Looks& looks, NutrientKind kind) {
    switch (kind) {
    case NutrientKind::Glucose1:
        return &looks.glucoseRings[0];
    case NutrientKind::Glucose2:
        return &looks.glucoseRings[1];
    case NutrientKind::Glucose3:
        return &looks.glucoseRings[2];
    case NutrientKind::Lipid1:
        break;
    }
    return nullptr;
}
} // namespace

std::optional<Way> wayOf(const World& world) {
    // An open menu takes the pointer: no move is being priced.
    if (!world.priceTag || world.menu.open) {
        return std::nullopt;
    }
    Way way;
    for (const auto& cell : world.cells) {
        if (cell->selected) {
            way.from.push_back(cell->getPosition() +
                               sf::Vector2f(static_cast<float>(cell->size.x / 2),
                                            static_cast<float>(cell->size.y / 2)));
        }
    }
    // A price without a selected cell gives no way, so a Way returned from here has at least one
    // start.
    if (way.from.empty()) {
        return std::nullopt;
    }
    way.to = world.priceTag->point;
    // The swept nutrients are held by pointer and drawWayOnField reads through them, so they must
    // still exist when the way is drawn.
    way.swept = sweptBySelected(world, way.to);
    way.price = world.priceTag->price;
    way.gain = gainOf(way.swept);
    return way;
}

// Both amounts lose their fraction: a price of 37.9 and a gain of 30.2 read "cost 37 · +30".
std::string wayLabel(double price, double gain) {
    return "cost " + std::to_string(truncatedWhole(price)) + " \u00b7 +" +
           std::to_string(truncatedWhole(gain));
}

// Compares the whole numbers the label shows, so its colour agrees with its words: 30.9 against
// 30.2 reads 30 and 30 and is not dear, while 31.0 against 30.9 is.
bool costsMoreThanItBrings(double price, double gain) {
    return truncatedWhole(price) > truncatedWhole(gain);
}

void drawWayOnField(const Way& way, Looks& looks) {
    const sf::Vector2f to(way.to);
    for (const sf::Vector2f& from : way.from) {
        const sf::Vector2f step = to - from;
        const float length = std::sqrt(step.x * step.x + step.y * step.y);
        // A length of 100 puts dots at 40, 54, 68, 82 and 96. At 40 or less there are none, so a
        // length of 0 never reaches the division.
        for (float along = clearOfTheCellPx; along < length; along += dotSpacingPx) {
            const sf::Vector2f p = from + step * (along / length);
            looks.canvas.fill(
                {std::round(p.x - dotPx / 2), std::round(p.y - dotPx / 2), dotPx, dotPx},
                dotColour);
        }
    }
    for (const Nutrient* glucose : way.swept) {
        drawRing(looks, glucose->kind, glucose->position);
    }
    // The label's backing goes with the field's things, the label itself with the texts.
    drawWayLabelBacking(looks, way.price, way.gain, way.to);
}

void drawRing(Looks& looks, NutrientKind kind, sf::Vector2f corner) {
    if (const sf::Texture* ring = ringFor(looks, kind)) {
        sf::Sprite sprite(*ring);
        // The ring's image is larger than the nutrient's by the margin on every side, so its
        // corner moves up and left by as much to keep the two concentric.
        sprite.setPosition(corner - sf::Vector2f(ringMarginPx, ringMarginPx));
        sprite.setColor(ringColour);
        looks.canvas.draw(sprite);
    }
}

namespace {
// The label's text set for the way, and where it stands: its corner, and the backing it stands
// on.
struct PlacedLabel {
    sf::Vector2f corner;
    sf::FloatRect backing;
};

// Sets the words and colour of the shared cost text before measuring it, since the width depends
// on the words. It runs for the backing and again for the label, and both need the same price,
// gain and point to line up.
PlacedLabel placeLabel(Looks& looks, double price, double gain, sf::Vector2i point) {
    sf::Text& label = looks.hud.cost;
    const std::string utf8 = wayLabel(price, gain);
    const sf::String words = sf::String::fromUtf8(utf8.begin(), utf8.end());
    if (label.getString() != words) {
        label.setString(words);
    }
    label.setFillColor(costsMoreThanItBrings(price, gain) ? dearColour : labelColour);
    const sf::FloatRect bounds = label.getLocalBounds();
    const float width = std::ceil(bounds.left + bounds.width);
    const float height = static_cast<float>(label.getCharacterSize());
    float left = static_cast<float>(point.x) + besidePointerPx;
    if (left + width + labelPaddingPx > static_cast<float>(fieldWidth)) {
        // With the pointer at x = 200 and words 100 px wide, left changes from 218 to 82, and the
        // words end 18 px before the pointer.
        left = static_cast<float>(point.x) - besidePointerPx - width;
    }
    const float top = static_cast<float>(point.y);
    return {
        {left, top},
        {left - labelPaddingPx, top, width + 2 * labelPaddingPx, height + labelPaddingPx + 2.f}};
}
} // namespace

void drawWayLabelBacking(Looks& looks, double price, double gain, sf::Vector2i point) {
    looks.canvas.fill(placeLabel(looks, price, gain, point).backing, labelBacking);
}

// Comes after drawWayLabelBacking in a frame, or the backing would darken the words.
void drawWayLabel(Looks& looks, double price, double gain, sf::Vector2i point) {
    sf::Text& label = looks.hud.cost;
    label.setPosition(placeLabel(looks, price, gain, point).corner);
    looks.canvas.draw(label);
}
