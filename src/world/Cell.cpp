#include "world/Cell.hpp"

#include "assets/HitTests.hpp"
#include "world/World.hpp"

#include <utility>

namespace {
constexpr int carriedSlotPx = 15; // diagonal spacing of the nutrients a cell carries
} // namespace

Cell::Cell(sf::Vector2f position, sf::Vector2i size, double life)
    : position(position), size(size), target(position), life(life) {}

sf::FloatRect Cell::area() const {
    return areaAt(position, size);
}

bool Cell::contains(const Outline& outline, const sf::Vector2i& point) const {
    return pointInOutline(point.x, point.y, static_cast<int>(position.x),
                          static_cast<int>(position.y), outline);
}

void Cell::setTarget(int x, int y) {
    const Course course = Course::to(position, size, {x, y});
    target = course.target;
    velocity = course.velocity;
    headingRight = course.headingRight;
    headingDown = course.headingDown;
}

Course Cell::course() const {
    return {target, velocity, headingRight, headingDown};
}

void Cell::update(double frameTime, World& world) {
    // The carried nutrients take the position from before this frame's step: they trail by one.
    digestCarried(frameTime, getPosition(), world);
    life -= frameTime / 1000.0;

    if (const std::optional<sf::Vector2f> next = course().step(position, frameTime)) {
        position = *next;
        checkContacts(world);
        moving = true;
    } else if (selected && moving) {
        setSelected(false);
        target = getPosition();
        velocity = {0.0f, 0.0f};
        moving = false;
    }
}

void Cell::digestCarried(double frameTime, const sf::Vector2f& corner, World& world) {
    int slot = 0;
    // The length is read afresh on every turn: pieces appended here are placed and advanced in
    // this same pass.
    for (std::size_t i = 0; i < absorbed.size();) {
        Nutrient& nutrient = *absorbed[i];
        if (!nutrient.digested) {
            nutrient.position = {corner.x + static_cast<float>(slot),
                                 corner.y + static_cast<float>(slot)};
            nutrient.inSlot = true;
            nutrient.update(frameTime);
            slot += carriedSlotPx;
            ++i;
            continue;
        }
        // Digested in an earlier frame: it pays or breaks up now, and leaves no gap in the chain.
        const bool pays = nutrient.pieces == 1;
        world.notes.emplace_back(pays ? Cue::AtpPaid : Cue::BrokenUp, corner,
                                 pays ? glucoseAtp : 0.0, nutrient.position, velocity);
        if (pays) {
            world.atp += glucoseAtp;
        } else {
            const NutrientKind pieceKind = rulesOf(nutrient.kind).pieceKind;
            for (std::uint32_t piece = 0; piece < nutrient.pieces; ++piece) {
                absorbed.push_back(makeNutrient(pieceKind, {}, world.sizeOf(pieceKind)));
            }
        }
        absorbed.erase(absorbed.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Cell::checkContacts(World& world) {
    const sf::FloatRect body = area();
    for (std::size_t i = 0; i < world.nutrients.size();) {
        Nutrient& nutrient = *world.nutrients[i];
        const bool overlap = nutrient.touches(body);
        if (overlap && nutrient.digestion == Digestion::Absorb) {
            // The object itself moves into the cell; the one behind it is visited next.
            world.note(Cue::Swallow, nutrient.position);
            absorbed.push_back(std::move(world.nutrients[i]));
            world.nutrients.erase(world.nutrients.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (overlap && nutrient.digestion == Digestion::Attach && !attached) {
            nutrient.attachedCells.push_back(this);
            attached = true;
            attachedTo = &nutrient;
        } else if (!overlap && attached && attachedTo == &nutrient) {
            nutrient.detach(this);
        }
        ++i;
    }

    const bool onBoss = rectsOverlap(world.boss.area(), body);
    if (onBoss && !touchingBoss) {
        ++world.boss.touchingCells;
        touchingBoss = true;
    } else if (!onBoss && touchingBoss) {
        --world.boss.touchingCells;
        touchingBoss = false;
    }
}
