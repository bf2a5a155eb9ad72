// libFuzzer target for the outline parser and the hit tests. Every answer is checked against a
// small reference that works in 128-bit integers throughout, and the build's sanitizers stop the
// run at any signed overflow on the way.
#include "assets/HitTests.hpp"
#include "assets/Outline.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

__extension__ typedef __int128 Wide;

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "outline_fuzz: %s\n", what);
        std::abort();
    }
}

// atoi's reading, saturated to int: strtol reads the same way and saturates to long.
int referenceInt(const std::string& field) {
    const long value = std::strtol(field.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

struct WidePoint {
    Wide x, y;
};

bool referenceEvenOdd(Wide x, Wide y, const std::vector<WidePoint>& points) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const WidePoint& a = points[i];
        const WidePoint& b = points[j];
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return !points.empty() && inside;
}

std::vector<WidePoint> widened(const std::vector<sf::Vector2i>& points, Wide dx, Wide dy) {
    std::vector<WidePoint> wide;
    for (const sf::Vector2i& p : points) {
        wide.push_back({p.x + dx, p.y + dy});
    }
    return wide;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    // The parser: one point per '-'-separated piece, each field read as atoi would.
    const std::string text = input.ConsumeRandomLengthString(200);
    const std::vector<std::string> pieces = split(text, '-');
    check(pieces.size() == static_cast<std::size_t>(std::count(text.begin(), text.end(), '-')) + 1,
          "split: one piece more than separators");
    std::string joined = pieces[0];
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        joined += "-" + pieces[i];
    }
    check(joined == text, "split: the pieces join back into the text");
    const Outline outline = parseOutline(text);
    check(outline.points.size() == pieces.size(), "parse: one point per piece");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<std::string> fields = split(pieces[i], ':');
        check(outline.points[i].x == referenceInt(fields[0]), "parse: x as atoi reads it");
        check(outline.points[i].y == (fields.size() > 1 ? referenceInt(fields[1]) : 0),
              "parse: y as atoi reads it");
    }

    // The hit tests at any 32-bit coordinates.
    const int x = input.ConsumeIntegral<int>();
    const int y = input.ConsumeIntegral<int>();
    const int originX = input.ConsumeIntegral<int>();
    const int originY = input.ConsumeIntegral<int>();
    check(pointInOutline(x, y, originX, originY, outline) ==
              referenceEvenOdd(x, y, widened(outline.points, originX, originY)),
          "pointInOutline");
    std::vector<sf::Vector2i> polygon;
    while (input.remaining_bytes() >= 8 && polygon.size() < 16) {
        const int px = input.ConsumeIntegral<int>();
        polygon.emplace_back(px, input.ConsumeIntegral<int>());
    }
    check(pointInPolygon(x, y, polygon) == referenceEvenOdd(x, y, widened(polygon, 0, 0)),
          "pointInPolygon");
    const sf::IntRect area(originX, originY, input.ConsumeIntegral<int>(),
                           input.ConsumeIntegral<int>());
    const Wide left = area.left, top = area.top;
    check(pointInRect(area, {x, y}) ==
              (left < x && x <= left + area.width && top < y && y <= top + area.height),
          "pointInRect");
    return 0;
}
