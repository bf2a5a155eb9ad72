#include "assets/HitTests.hpp"

#include <cstdint>

sf::FloatRect areaAt(sf::Vector2f corner, sf::Vector2i size) {
    return {corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)};
}

bool rectsOverlap(const sf::FloatRect& a, const sf::FloatRect& b) {
    return a.left + a.width > b.left && b.left + b.width > a.left && a.top + a.height > b.top &&
           b.top + b.height > a.top;
}

bool pointInRect(const sf::IntRect& area, const sf::Vector2i& point) {
    // 64 bits: the far edges, left + width and top + height, may lie beyond an int.
    const std::int64_t left = area.left, top = area.top;
    return left < point.x && point.x <= left + area.width && top < point.y &&
           point.y <= top + area.height;
}

namespace {

// 128 bits, since GCC and Clang have them: a difference of two coordinates needs 33 bits once an
// origin has been added, and a product of two such differences 66.
__extension__ typedef __int128 Wide;

// The even-odd rule on n points, point(i) giving each as 64-bit coordinates. Every step is exact,
// so wherever the 32-bit formula does not overflow the answer is the one it gives: the product,
// then the quotient truncated toward zero, then the first point's x added.
template <typename PointAt>
bool evenOdd(std::int64_t x, std::int64_t y, std::size_t n, PointAt point) {
    if (n == 0) {
        return false;
    }
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto [xi, yi] = point(i);
        const auto [xj, yj] = point(j);
        if ((yi > y) != (yj > y)) {
            const Wide cross = xi + static_cast<Wide>(y - yi) * (xj - xi) / (yj - yi);
            if (x < cross) {
                inside = !inside;
            }
        }
    }
    return inside;
}

struct WidePoint {
    std::int64_t x, y;
};

} // namespace

bool pointInPolygon(int x, int y, const std::vector<sf::Vector2i>& points) {
    return evenOdd(x, y, points.size(), [&](std::size_t i) {
        return WidePoint{points[i].x, points[i].y};
    });
}

bool pointInOutline(int x, int y, int originX, int originY, const Outline& outline) {
    // The outline is placed in 64 bits, where no origin can push a point out of range.
    const std::vector<sf::Vector2i>& points = outline.points;
    return evenOdd(x, y, points.size(), [&](std::size_t i) {
        return WidePoint{std::int64_t{points[i].x} + originX, std::int64_t{points[i].y} + originY};
    });
}
