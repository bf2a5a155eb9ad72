#include "world/Sweep.hpp"

#include "assets/HitTests.hpp"
#include "world/FieldSize.hpp"
#include "world/World.hpp"

#include <algorithm>

namespace {
// More steps than any way that crosses the field takes (its diagonal in steps of 4 px, the
// shortest a frame at the slowest speed makes); the rest of a longer way lies beyond it, where no
// nutrient is.
constexpr int mostSteps = 4096;

// The part of a straight way from a corner to another that a picture of size can cover, and
// anything that touches it must reach into.
sf::FloatRect wayArea(sf::Vector2f from, sf::Vector2f to, sf::Vector2i size) {
    const float left = std::min(from.x, to.x), top = std::min(from.y, to.y);
    return {left, top, std::max(from.x, to.x) - left + static_cast<float>(size.x),
            std::max(from.y, to.y) - top + static_cast<float>(size.y)};
}

// Whether a cell at corner, heading as course heads, has left the field for good.
bool pastTheField(sf::Vector2f corner, sf::Vector2i size, const Course& course) {
    const float w = static_cast<float>(fieldWidth), h = static_cast<float>(fieldHeight);
    return (course.velocity.x > 0.f && corner.x >= w) ||
           (course.velocity.y > 0.f && corner.y >= h) ||
           (course.velocity.x < 0.f && corner.x + static_cast<float>(size.x) <= 0.f) ||
           (course.velocity.y < 0.f && corner.y + static_cast<float>(size.y) <= 0.f);
}
} // namespace

std::vector<const Nutrient*> sweptBy(const World& world, const Cell& cell, sf::Vector2i point) {
    const Course course = Course::to(cell.getPosition(), cell.size, point);
    // Only what lies by the way can be touched: the rest is never looked at again.
    const sf::FloatRect way = wayArea(cell.getPosition(), course.target, cell.size);
    std::vector<const Nutrient*> nearby;
    for (const auto& nutrient : world.nutrients) {
        if (nutrient->digestion == Digestion::Absorb && rectsOverlap(nutrient->area(), way)) {
            nearby.push_back(nutrient.get());
        }
    }
    std::vector<const Nutrient*> swept;
    const double frameMs = sweepFrameMs * timeShareOf(world.speed);
    sf::Vector2f corner = cell.getPosition();
    for (int step = 0; step < mostSteps && !nearby.empty(); ++step) {
        const std::optional<sf::Vector2f> next = course.step(corner, frameMs);
        if (!next || pastTheField(*next, cell.size, course)) {
            break;
        }
        corner = *next;
        const sf::FloatRect body = areaAt(corner, cell.size);
        for (auto it = nearby.begin(); it != nearby.end();) {
            if ((*it)->touches(body)) {
                swept.push_back(*it);
                it = nearby.erase(it);
            } else {
                ++it;
            }
        }
    }
    return swept;
}

std::vector<const Nutrient*> sweptBySelected(const World& world, sf::Vector2i point) {
    std::vector<const Nutrient*> swept;
    for (const auto& cell : world.cells) {
        if (!cell->selected) {
            continue;
        }
        for (const Nutrient* nutrient : sweptBy(world, *cell, point)) {
            if (std::find(swept.begin(), swept.end(), nutrient) == swept.end()) {
                swept.push_back(nutrient); // the first cell to touch it takes it
            }
        }
    }
    return swept;
}

double gainOf(const std::vector<const Nutrient*>& swept) {
    double gain = 0.0;
    for (const Nutrient* nutrient : swept) {
        gain += atpWorthOf(nutrient->kind);
    }
    return gain;
}
