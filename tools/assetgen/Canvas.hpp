#pragma once

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Drawing for the asset generator: straight-alpha RGBA in floats, shapes given as signed
// distance functions (negative inside, in pixels) and blended "over" what is there.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // 0..1
};

inline Rgba rgba(int r, int g, int b, float a = 1.f) {
    return {r / 255.f, g / 255.f, b / 255.f, a};
}

inline Rgba mix(const Rgba& x, const Rgba& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

inline float clamp01(float v) {
    return std::min(1.f, std::max(0.f, v));
}
inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

struct Vec {
    float x, y;
};
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator*(Vec a, float s) {
    return {a.x * s, a.y * s};
}
inline float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec a) {
    return std::sqrt(dot(a, a));
}

using Field = std::function<float(Vec)>;       // signed distance at a point
using Paint = std::function<Rgba(Vec, float)>; // colour at a point, given its distance

float sdCircle(Vec p, Vec centre, float radius);
float sdEllipse(Vec p, Vec centre, Vec radii); // a close approximation, good for shading
float sdSegment(Vec p, Vec a, Vec b);          // unsigned distance to a segment
float sdPolygon(Vec p, const std::vector<Vec>& points);
float sdRoundRect(Vec p, Vec topLeft, Vec size, float radius);
float sdHexagon(Vec p, Vec centre, float radius); // flat-topped, radius to the corners
float smoothMin(float a, float b, float k);

class Canvas {
  public:
    Canvas(unsigned width, unsigned height);

    unsigned width() const { return w; }
    unsigned height() const { return h; }
    Rgba& at(unsigned x, unsigned y) { return pixels[y * w + x]; }

    void fill(const std::function<Rgba(Vec)>& paint);
    // Blends paint over every pixel, weighted by how much of the pixel the shape covers.
    void shape(const Field& field, const Paint& paint);
    void shape(const Field& field, const Rgba& colour);
    void blend(unsigned x, unsigned y, const Rgba& colour, float coverage);

    sf::Image toImage() const;
    void save(const std::string& path) const;

  private:
    unsigned w, h;
    std::vector<Rgba> pixels;
};
