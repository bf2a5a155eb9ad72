/*
 * Computes two white marks pixel by pixel, one following a picture's outline and the other a
 * circle fitted to its size. Their drawn pixels differ only in opacity, so a sprite's colour can
 * tint them. Looks::load turns both into textures.
 */
#include "ui/Marks.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

sf::Image haloAround(const sf::Image& picture) {
    const sf::Vector2u inner = picture.getSize();
    const int reach = static_cast<int>(haloReachPx);
    const unsigned width = inner.x + 2 * haloReachPx, height = inner.y + 2 * haloReachPx;
    // Points outside the picture count as transparent: the search below runs past its edges, and
    // getPixel does no bounds check of its own.
    const auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < static_cast<int>(inner.x) && y < static_cast<int>(inner.y) &&
               picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a >= 128;
    };
    sf::Image halo;
    halo.create(width, height, sf::Color::Transparent);
    for (int y = 0; y < static_cast<int>(height); ++y) {
        for (int x = 0; x < static_cast<int>(width); ++x) {
            const int px = x - reach, py = y - reach;
            if (opaque(px, py)) {
                continue;
            }
            // The nearest opaque pixel within reach: the nearer, the brighter.
            float nearest = static_cast<float>(reach) + 1.f;
            // Searches a square of 9 by 9 pixels. Its corners lie about 5.7 px away, beyond the
            // reach, so the test after the loops leaves them out; nearest stays at 5 when nothing
            // opaque is found.
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (opaque(px + dx, py + dy)) {
                        nearest = std::min(
                            nearest, std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
                    }
                }
            }
            if (nearest <= static_cast<float>(reach)) {
                // Distance 1 gives full strength, 255; distance 2 gives 0.75, stored as 191;
                // distance 4 gives 0.25, stored as 64.
                const float strength = 1.f - (nearest - 1.f) / static_cast<float>(reach);
                halo.setPixel(
                    static_cast<unsigned>(x), static_cast<unsigned>(y),
                    {255, 255, 255,
                     static_cast<sf::Uint8>(std::lround(255.f * std::clamp(strength, 0.f, 1.f)))});
            }
        }
    }
    return halo;
}

sf::Image ringAround(sf::Vector2u size) {
    const unsigned width = size.x + 2 * ringMarginPx, height = size.y + 2 * ringMarginPx;
    const float cx = static_cast<float>(width) / 2.f, cy = static_cast<float>(height) / 2.f;
    // The longer side sets the circle: a 20 by 20 picture gets radius 13 around (16, 16) in a 32
    // by 32 image.
    const float radius = static_cast<float>(std::max(size.x, size.y)) / 2.f + 3.f;
    sf::Image ring;
    ring.create(width, height, sf::Color::Transparent);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // 2 px of line, smoothed over the pixel either side.
            const float cover = std::clamp(1.5f - std::abs(d - radius), 0.f, 1.f);
            // Cover is 1 up to 0.5 px from the circle, 0.5 at 1 px and 0 from 1.5 px on.
            if (cover > 0.f) {
                ring.setPixel(x, y,
                              {255, 255, 255, static_cast<sf::Uint8>(std::lround(255.f * cover))});
            }
        }
    }
    return ring;
}
