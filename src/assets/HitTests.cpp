#include "assets/HitTests.hpp"

#include <cstdint>

sf::FloatRect spriteRect(const sf::Sprite& sprite) {
    const sf::IntRect area = sprite.getTextureRect();
    return {sprite.getPosition().x, sprite.getPosition().y, static_cast<float>(area.width),
            static_cast<float>(area.height)};
}

bool rectsOverlap(const sf::FloatRect& a, const sf::FloatRect& b) {
    return a.left + a.width > b.left && b.left + b.width > a.left && a.top + a.height > b.top &&
           b.top + b.height > a.top;
}

bool pointInRect(const sf::IntRect& area, const sf::Vector2i& point) {
    return area.left < point.x && point.x <= area.left + area.width && area.top < point.y &&
           point.y <= area.top + area.height;
}

bool pointInPolygon(int x, int y, const std::vector<sf::Vector2i>& points) {
    const std::size_t n = points.size();
    if (n == 0) {
        return false;
    }
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const sf::Vector2i& pi = points[i];
        const sf::Vector2i& pj = points[j];
        if ((pi.y > y) != (pj.y > y)) {
            // 64-bit so that the product cannot overflow; the result is the same as in 32 bits
            // wherever 32 bits suffice. C++ division truncates toward zero, which the edge rules
            // rely on.
            const std::int64_t cross =
                pi.x + (static_cast<std::int64_t>(y - pi.y) * (pj.x - pi.x)) / (pj.y - pi.y);
            if (x < cross) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool pointInOutline(int x, int y, int originX, int originY, const Outline& outline) {
    std::vector<sf::Vector2i> placed;
    placed.reserve(outline.points.size());
    for (const sf::Vector2i& point : outline.points) {
        placed.emplace_back(point.x + originX, point.y + originY);
    }
    return pointInPolygon(x, y, placed);
}
