#include "world/Cell.hpp"

#include "assets/HitTests.hpp"
#include "world/Distance.hpp"
#include "world/World.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {
// One sixtieth of a second in single precision: with it a cell makes about 10 px per frame at 60
// frames a second, the speed the game was tuned with.
constexpr double stepFactor = static_cast<double>(static_cast<float>(1.0 / 60.0));
static_assert(stepFactor == 0.01666666753590107);
constexpr double speedScale = 0.01;

constexpr int carriedSlotPx = 15; // diagonal spacing of the nutrients a cell carries
constexpr double glucose1Atp = 30.0;

// Still short of the target along one axis, judged by the heading of the last order. In a frame
// with time to step, an axis whose step no longer moves it counts as there: a cell a hair beside
// its target on one axis would otherwise step on along the other for good. Wherever a step moves
// it, this is the plain heading test.
bool stillMoving(bool headingForward, float position, float target, float next, double frameTime) {
    const bool shortOfTarget = headingForward ? position < target : position > target;
    return shortOfTarget && (frameTime <= 0.0 || next != position);
}

float stepped(float position, float velocity, double frameTime) {
    return static_cast<float>(position + static_cast<double>(velocity) * frameTime);
}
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
    const sf::Vector2f p = getPosition();
    // 64 bits: a point may lie anywhere in an int (a recording's or a far corner of the window),
    // and the half side taken from it must not overflow; within an int the float is the same.
    target = {static_cast<float>(std::int64_t{x} - size.x / 2),
              static_cast<float>(std::int64_t{y} - size.y / 2)};

    const float dx = target.x - p.x;
    const float dy = target.y - p.y;
    const float distance = gameDistance(dx, dy);
    if (distance == 0.0f) {
        velocity = {0.0f, 0.0f};
    } else {
        const double d = distance;
        velocity.x =
            static_cast<float>((static_cast<double>(target.x) - p.x) / d / stepFactor * speedScale);
        velocity.y =
            static_cast<float>((static_cast<double>(target.y) - p.y) / d / stepFactor * speedScale);
    }
    headingRight = target.x > p.x;
    headingDown = target.y > p.y;
}

void Cell::update(double frameTime, World& world) {
    // The carried nutrients take the position from before this frame's step: they trail by one.
    digestCarried(frameTime, getPosition(), world);
    life -= frameTime / 1000.0;

    const sf::Vector2f p = getPosition();
    const sf::Vector2f next(stepped(p.x, velocity.x, frameTime),
                            stepped(p.y, velocity.y, frameTime));
    if (stillMoving(headingRight, p.x, target.x, next.x, frameTime) ||
        stillMoving(headingDown, p.y, target.y, next.y, frameTime)) {
        // Both axes step, also one already at its target, until the other gets there too.
        position = next;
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
        world.notes.emplace_back(nutrient.yield == 1 ? Cue::AtpPaid : Cue::BrokenUp, corner,
                                 nutrient.yield == 1 ? glucose1Atp : 0.0, nutrient.position,
                                 velocity);
        if (nutrient.yield == 1) {
            world.atp += glucose1Atp;
        } else {
            const std::uint32_t pieces = nutrient.yield;
            for (std::uint32_t piece = 0; piece < pieces; ++piece) {
                absorbed.push_back(makeNutrient(NutrientKind::Glucose1, {}, world.shapes.glucose1));
            }
        }
        absorbed.erase(absorbed.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Cell::checkContacts(World& world) {
    const sf::FloatRect body = area();
    for (std::size_t i = 0; i < world.nutrients.size();) {
        Nutrient& nutrient = *world.nutrients[i];
        const bool overlap = rectsOverlap(areaAt(nutrient.position, nutrient.size), body);
        if (overlap && nutrient.mode == Nutrient::Absorb) {
            // The object itself moves into the cell; the one behind it is visited next.
            world.note(Cue::Swallow, nutrient.position);
            absorbed.push_back(std::move(world.nutrients[i]));
            world.nutrients.erase(world.nutrients.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (overlap && nutrient.mode == Nutrient::Attach && !attached) {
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
