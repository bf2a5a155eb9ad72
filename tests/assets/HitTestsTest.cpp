/*
 * Pins down which points and rectangles count as hits, mostly through tables of inputs and
 * expected answers that sit on or one step beside a border. The border rules differ on purpose
 * between the functions: a rectangle takes its right and bottom edges, while a polygon square
 * takes its left and top ones. The outline tests parse the cell's outline text first, then ask
 * about points relative to an origin. The last group repeats these questions where sums and
 * differences no longer fit an int, and expects the same rules to hold there. Each test builds its
 * own data, so their order does not matter.
 */
#include "assets/HitTests.hpp"
#include "assets/GameAssets.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

TEST(AreaAt, IsTheCornerAndThePicturesSize) {
    // These numbers are exact as floats, so the rectangles can be compared with plain equality.
    EXPECT_EQ(areaAt({10.5f, -20.f}, {68, 73}), sf::FloatRect(10.5f, -20.f, 68.f, 73.f));
}

TEST(RectsOverlap, OnlyStrictOverlapCountsAndTheAnswerIsSymmetric) {
    // A NaN compares false with everything, so a rectangle with a NaN position or size is expected
    // to overlap nothing, whichever side it is passed on.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        sf::FloatRect a, b;
        bool overlap;
    } cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // shared edge
        {{0, 0, 10, 10}, {10, 10, 10, 10}, false}, // shared corner
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false},  {{0, 0, 10, 10}, {9.5f, 0, 10, 10}, true},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, true}, // identical
        {{5, 5, 0, 0}, {0, 0, 10, 10}, true},   // an empty rectangle strictly inside
        {{0, 5, 0, 0}, {0, 0, 10, 10}, false},  // an empty rectangle on the left edge
        {{2, 2, 3, 3}, {0, 0, 10, 10}, true},   // contained
        {{-5, -5, 6, 6}, {0, 0, 10, 10}, true},    {{20, 0, 5, 5}, {0, 0, 10, 10}, false},
        {{0, 20, 5, 5}, {0, 0, 10, 10}, false},    {{nan, 0, 10, 10}, {0, 0, 10, 10}, false},
        {{0, 0, nan, 10}, {0, 0, 10, 10}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rectsOverlap(c.a, c.b), c.overlap)
            << c.a.left << ',' << c.a.top << ',' << c.a.width << ',' << c.a.height << " vs "
            << c.b.left << ',' << c.b.top << ',' << c.b.width << ',' << c.b.height;
        // Swapping the arguments matters most for the empty and the contained rectangles, where
        // the two sides play different parts.
        EXPECT_EQ(rectsOverlap(c.b, c.a), c.overlap) << "swapped";
    }
}

// A point is inside when 100 < x <= 200 and 200 < y <= 237. That is still 100 by 37 whole points,
// shifted by one from the usual half-open range: (101, 201) is the first inside and (200, 237) the
// last.
TEST(PointInRect, LeftAndTopEdgesAreOutsideRightAndBottomInside) {
    const sf::IntRect area(100, 200, 100, 37);
    const struct {
        sf::Vector2i point;
        bool inside;
    } cases[] = {
        {{100, 210}, false}, {{150, 200}, false}, {{101, 210}, true},  {{200, 237}, true},
        {{150, 237}, true},  {{201, 210}, false}, {{150, 238}, false}, {{101, 201}, true},
        {{100, 200}, false}, {{99, 210}, false},  {{150, 199}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointInRect(area, c.point), c.inside) << c.point.x << ',' << c.point.y;
    }
}

// Inside means 0 to 9 on both axes, so of two squares that share an edge only one claims a point
// on it. This is the reverse of the rule for pointInRect, so the two cannot replace each other
// without moving every hit area by a pixel.
TEST(PointInPolygon, SquareCountsItsLeftAndTopEdgesAsInside) {
    const std::vector<sf::Vector2i> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const struct {
        sf::Vector2i point;
        bool inside;
    } cases[] = {
        {{0, 0}, true},   {{0, 5}, true},   {{5, 0}, true},   {{9, 0}, true},    {{9, 9}, true},
        {{5, 5}, true},   {{10, 5}, false}, {{5, 10}, false}, {{10, 10}, false}, {{0, 10}, false},
        {{-1, 5}, false}, {{5, -1}, false}, {{11, 5}, false}, {{5, 11}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointInPolygon(c.point.x, c.point.y, square), c.inside)
            << c.point.x << ',' << c.point.y;
    }
}

// An empty list has no edges to test against, and must give an answer instead of reading a first
// or last point.
TEST(PointInPolygon, NoPointsMeansOutside) {
    EXPECT_FALSE(pointInPolygon(0, 0, {}));
    EXPECT_FALSE(pointInPolygon(5, 5, {}));
}

// The slanted edges rarely pass through whole pixels, so the rounding of each crossing decides the
// pixels beside them. The table fixes that rounding: exact, floor or floating-point division would
// each change some of these answers.
TEST(PointInOutline, CellOutlineUsesIntegerTruncatingArithmetic) {
    const Outline cell = parseOutline(cellOutlineText);
    // For (66, 32), the edge between (67, 31) and (65, 50) crosses y = 32 at x = 66.89, so exactly
    // the point is left of it and inside. Measured from (65, 50), the offset 2 * 18 / 19 truncates
    // to 1, which puts the crossing at 66 and the point outside. For (42, 2), the edge from (59,
    // 14) to (41, 1) has the offset -216 / 13 = -16.6: truncated to -16 it crosses at 43, floored
    // to -17 at 42.
    const struct {
        sf::Vector2i point;
        bool inside;
        const char* why;
    } cases[] = {
        {{33, 40}, true, "centre"},
        {{23, 4}, true, "first vertex"},
        {{0, 37}, true, "leftmost vertex"},
        {{41, 1}, false, "topmost vertex"},
        {{67, 31}, false, "rightmost vertex"},
        {{33, 72}, false, "lowest vertex"},
        {{0, 36}, false, "just above the leftmost vertex"},
        {{66, 32}, false, "exact division would say inside"},
        {{0, 38}, true, "exact division would say outside"},
        {{42, 2}, true, "floor division would say outside"},
        {{21, 5}, false, "floor division would say inside"},
        {{2, 2}, false, "top-left corner of the picture"},
        {{65, 70}, false, "bottom-right corner of the picture"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointInOutline(c.point.x, c.point.y, 0, 0, cell), c.inside)
            << c.point.x << ',' << c.point.y << ": " << c.why;
    }
}

// Less the origin (100, 200), the first three points are (33, 40), (42, 2) and (21, 5) from the
// table above. The last two depend on the rounding, so they show that moving the outline does not
// change how crossings are rounded.
TEST(PointInOutline, FollowsTheOriginAndLeavesTheOutlineAsItWas) {
    const Outline cell = parseOutline(cellOutlineText);
    const Outline before = cell;
    EXPECT_TRUE(pointInOutline(133, 240, 100, 200, cell));
    EXPECT_TRUE(pointInOutline(142, 202, 100, 200, cell));
    EXPECT_FALSE(pointInOutline(121, 205, 100, 200, cell));
    // The same numbers without the origin added are far outside the placed outline; an origin that
    // was ignored would answer true here.
    EXPECT_FALSE(pointInOutline(33, 40, 100, 200, cell));
    EXPECT_TRUE(pointInOutline(-67, -160, -100, -200, cell));
    EXPECT_EQ(cell.points, before.points);
}

// Inputs the fuzzer met at the ends of the int range, where the far edge, a difference or the
// placed outline lies beyond an int: the answers are those of exact arithmetic.
TEST(HitTestsAtTheEndsOfTheIntRange, PointInRectSeesFarEdgesBeyondAnInt) {
    // In the second case the right edge is INT_MAX + 5, which as an int would wrap to a negative
    // number and lose the point. In the last, INT_MIN + INT_MAX is -1, so (-1, -1) lies on the
    // right and bottom edges, which count as inside.
    constexpr int most = INT_MAX, least = INT_MIN;
    const struct {
        sf::IntRect area;
        sf::Vector2i point;
        bool inside;
    } cases[] = {
        {{least, least, least, least}, {least, least}, false}, // the fuzzer's first find
        {{most - 5, 0, 10, 10}, {most, 5}, true},
        {{-10, most - 3, 5, most}, {-5, most}, true},
        {{most, most, most, most}, {most, most}, false},
        {{0, 0, least, 10}, {5, 5}, false},
        {{least, least, most, most}, {-1, -1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointInRect(c.area, c.point), c.inside)
            << c.area.left << ',' << c.area.top << ' ' << c.area.width << 'x' << c.area.height
            << " at " << c.point.x << ',' << c.point.y;
    }
}

TEST(HitTestsAtTheEndsOfTheIntRange, PointInPolygonKeepsItsEdgeRulesOnTheWidestSquare) {
    constexpr int most = INT_MAX, least = INT_MIN;
    // The sides are 2^32 - 1 long, so even the difference of two coordinates does not fit an int,
    // and the product of two such differences can pass a signed 64-bit number.
    const std::vector<sf::Vector2i> square{
        {least, least}, {most, least}, {most, most}, {least, most}};
    EXPECT_TRUE(pointInPolygon(0, 0, square));
    EXPECT_TRUE(pointInPolygon(least, 0, square)) << "left edge inside";
    EXPECT_FALSE(pointInPolygon(most, 0, square)) << "right edge outside";
    EXPECT_TRUE(pointInPolygon(0, least, square)) << "top edge inside";
    EXPECT_FALSE(pointInPolygon(0, most, square)) << "bottom edge outside";
    // The long side of this triangle is the line x = y and its inside is where x < y, so the two
    // points lie just either side of a slanted edge that spans the whole range.
    const std::vector<sf::Vector2i> sliver{{least, least}, {most, most}, {least, most}};
    EXPECT_TRUE(pointInPolygon(-10, 10, sliver));
    EXPECT_FALSE(pointInPolygon(10, -10, sliver));
}

TEST(HitTestsAtTheEndsOfTheIntRange, TheCellOutlineAnswersAlikeAtAnyOrigin) {
    const Outline cell = parseOutline(cellOutlineText);
    const sf::Vector2i points[] = {{33, 40}, {0, 37}, {41, 1}, {0, 36},
                                   {66, 32}, {42, 2}, {21, 5}, {65, 70}};
    const sf::Vector2i origins[] = {{INT_MAX - 100, INT_MAX - 100},
                                    {INT_MAX - 40, INT_MIN},
                                    {INT_MIN, INT_MIN},
                                    {INT_MAX, INT_MAX}};
    for (const sf::Vector2i& origin : origins) {
        for (const sf::Vector2i& point : points) {
            // Added in 64 bits because the sum itself may pass INT_MAX, which is what the next
            // check looks for.
            const std::int64_t x = std::int64_t{origin.x} + point.x;
            const std::int64_t y = std::int64_t{origin.y} + point.y;
            if (x > INT_MAX || y > INT_MAX) {
                continue; // no pointer reaches past an int; the outline may
            }
            // The expected answer is that of the same point at origin (0, 0), so this checks only
            // that placement changes nothing. At origin (INT_MAX, INT_MAX) every listed point is
            // skipped, and the first check after the loops covers that placement.
            EXPECT_EQ(
                pointInOutline(static_cast<int>(x), static_cast<int>(y), origin.x, origin.y, cell),
                pointInOutline(point.x, point.y, 0, 0, cell))
                << point.x << ',' << point.y << " from " << origin.x << ',' << origin.y;
        }
    }
    // Placed at the end of the range, the outline reaches past it; its part within still counts.
    EXPECT_FALSE(pointInOutline(INT_MAX, INT_MAX, INT_MAX, INT_MAX, cell));
    // Relative to its origin this is the point (30, 30), well inside, although the outline runs on
    // to INT_MAX + 37 across and INT_MAX + 42 down.
    EXPECT_TRUE(pointInOutline(INT_MAX, INT_MAX, INT_MAX - 30, INT_MAX - 30, cell));
}

} // namespace
