/*
 * Rasterises shapes described as signed distances into a float RGBA buffer and writes the result
 * to an image file. The sd functions give a point's distance in pixels, negative inside except for
 * the segment, and a Field wraps such a function for shape(). That turns distance into coverage
 * for each pixel and hands it to blend(), so later shapes land on top of earlier ones. Values
 * become bytes only in toImage(), which save() calls.
 */
#include "Canvas.hpp"

#include <iostream>
#include <limits>

float sdCircle(Vec p, Vec centre, float radius) {
    return length(p - centre) - radius;
}

float sdEllipse(Vec p, Vec centre, Vec radii) {
    const Vec q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    const float k = length(q);
    // Exact beyond the short axis but too small beyond the long one: with radii 4 and 2, one pixel
    // past the long end gives k = 1.25 and a result of 0.5.
    return (k - 1.f) * std::min(radii.x, radii.y);
}

float sdSegment(Vec p, Vec a, Vec b) {
    const Vec pa = p - a, ba = b - a;
    const float t = clamp01(dot(pa, ba) / dot(ba, ba));
    return length(pa - ba * t);
}

float sdPolygon(Vec p, const std::vector<Vec>& points) {
    float distance = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        distance = std::min(distance, sdSegment(p, points[j], points[i]));
        const Vec& a = points[i];
        const Vec& b = points[j];
        // Even-odd test along a ray to the right. The first condition also skips horizontal edges,
        // which would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside ? -distance : distance;
}

float sdRoundRect(Vec p, Vec topLeft, Vec size, float radius) {
    const Vec half = size * 0.5f;
    const Vec centre = topLeft + half;
    // Measured from the rectangle shrunk by radius on each side; subtracting radius at the end
    // grows it back with round corners.
    const Vec d{std::abs(p.x - centre.x) - half.x + radius,
                std::abs(p.y - centre.y) - half.y + radius};
    const Vec outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
    return length(outside) + std::min(std::max(d.x, d.y), 0.f) - radius;
}

float sdHexagon(Vec p, Vec centre, float radius) {
    std::vector<Vec> corners;
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 3.f;
        corners.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return sdPolygon(p, corners);
}

float smoothMin(float a, float b, float k) {
    // k must not be zero. Inputs at least k apart give the plain minimum; equal ones give a - k /
    // 4.
    const float h = clamp01(0.5f + 0.5f * (b - a) / k);
    return b + (a - b) * h - k * h * (1.f - h);
}

Canvas::Canvas(unsigned width, unsigned height) : w(width), h(height), pixels(width * height) {}

void Canvas::fill(const std::function<Rgba(Vec)>& paint) {
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) {
            at(x, y) = paint({x + 0.5f, y + 0.5f});
        }
    }
}

void Canvas::shape(const Field& field, const Paint& paint) {
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) {
            const Vec centre{x + 0.5f, y + 0.5f};
            const float distance = field(centre);
            // A one-pixel soft edge: distance -0.5 covers fully, 0 half, 0.5 nothing.
            const float coverage = clamp01(0.5f - distance);
            if (coverage > 0.f) {
                blend(x, y, paint(centre, distance), coverage);
            }
        }
    }
}

void Canvas::shape(const Field& field, const Rgba& colour) {
    shape(field, [&](Vec, float) { return colour; });
}

void Canvas::blend(unsigned x, unsigned y, const Rgba& colour, float coverage) {
    Rgba& dst = at(x, y);
    const float a = clamp01(colour.a * coverage);
    const float outA = a + dst.a * (1.f - a);
    // Both layers are transparent here, and the divisions below would be by zero.
    if (outA <= 0.f) {
        return;
    }
    dst.r = (colour.r * a + dst.r * dst.a * (1.f - a)) / outA;
    dst.g = (colour.g * a + dst.g * dst.a * (1.f - a)) / outA;
    dst.b = (colour.b * a + dst.b * dst.a * (1.f - a)) / outA;
    dst.a = outA;
}

sf::Image Canvas::toImage() const {
    sf::Image image;
    image.create(w, h);
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) {
            const Rgba& p = pixels[y * w + x];
            const auto byte = [](float v) {
                return static_cast<sf::Uint8>(std::lround(clamp01(v) * 255.f));
            };
            image.setPixel(x, y, sf::Color(byte(p.r), byte(p.g), byte(p.b), byte(p.a)));
        }
    }
    return image;
}

void Canvas::save(const std::string& path) const {
    if (!toImage().saveToFile(path)) {
        std::cerr << "make_assets: cannot write " << path << '\n';
        std::exit(1);
    }
}
