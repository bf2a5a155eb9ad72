#include "world/Course.hpp"

#include "world/Distance.hpp"

#include <cstdint>

namespace {
// One sixtieth of a second in single precision: with it a cell makes about 10 px per frame at 60
// frames a second, the speed the game was tuned with.
constexpr double stepFactor = static_cast<double>(static_cast<float>(1.0 / 60.0));
static_assert(stepFactor == 0.01666666753590107);
constexpr double speedScale = 0.01;

// Still short of the target along one axis, judged by the heading of the last order. A cell a
// hair beside its target on one axis would otherwise step on along the other for good; wherever a
// step moves it, this is the plain heading test.
bool stillMoving(bool headingForward, float position, float target, float next, double frameTime) {
    const bool shortOfTarget = headingForward ? position < target : position > target;
    return shortOfTarget && (frameTime <= 0.0 || next != position);
}

float stepped(float position, float velocity, double frameTime) {
    return static_cast<float>(position + static_cast<double>(velocity) * frameTime);
}
} // namespace

Course Course::to(sf::Vector2f from, sf::Vector2i size, sf::Vector2i point) {
    Course course;
    // 64 bits: a point may lie anywhere in an int (a recording's or a far corner of the window),
    // and the half side taken from it must not overflow; within an int the float is the same.
    course.target = {static_cast<float>(std::int64_t{point.x} - size.x / 2),
                     static_cast<float>(std::int64_t{point.y} - size.y / 2)};
    const float dx = course.target.x - from.x;
    const float dy = course.target.y - from.y;
    const float distance = gameDistance(dx, dy);
    if (distance != 0.0f) {
        const double d = distance;
        course.velocity.x = static_cast<float>((static_cast<double>(course.target.x) - from.x) / d /
                                               stepFactor * speedScale);
        course.velocity.y = static_cast<float>((static_cast<double>(course.target.y) - from.y) / d /
                                               stepFactor * speedScale);
    }
    course.headingRight = course.target.x > from.x;
    course.headingDown = course.target.y > from.y;
    return course;
}

std::optional<sf::Vector2f> Course::step(sf::Vector2f corner, double frameTime) const {
    const sf::Vector2f next(stepped(corner.x, velocity.x, frameTime),
                            stepped(corner.y, velocity.y, frameTime));
    // Both axes step, also one already at its target, until the other gets there too.
    if (stillMoving(headingRight, corner.x, target.x, next.x, frameTime) ||
        stillMoving(headingDown, corner.y, target.y, next.y, frameTime)) {
        return next;
    }
    return std::nullopt;
}
