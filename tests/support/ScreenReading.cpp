/*
 * Reads what a screenshot shows. Images are found by comparing a sample of their opaque pixels
 * with the shot, and other things by colour or by reading text. Fixed places are given in the
 * field's own pixels; fieldIn() finds where the field lies in the shot, and onScreen() turns those
 * places into shot pixels, so the same checks work at other window sizes and with black bars
 * around the field.
 */
#include "support/ScreenReading.hpp"

#include "support/TextReading.hpp"

#include "ui/CornerButtons.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
constexpr int tolerance = 3;
constexpr unsigned sampleCount = 80;

// Alpha is left out. The channels are widened to int before subtracting, so the difference can be
// negative: 200 matches 203 but not 204.
bool same(const sf::Color& a, const sf::Color& b) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Every so many of the image's fully opaque pixels, in reading order, about sampleCount of them.
// Counted first, then picked: a reader asks for them look after look, and collecting every
// opaque pixel of a large image each time cost more than the looking.
std::vector<sf::Vector2i> opaqueSamples(const sf::Image& image) {
    const PixelReader pixel(image);
    const unsigned width = image.getSize().x, height = image.getSize().y;
    std::size_t opaque = 0;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            opaque += pixel(x, y).a == 255;
        }
    }
    // 8000 opaque pixels give a step of 100 and 80 samples; 150 give a step of 1 and 150 samples.
    // Below 80 the division yields 0, and the lower bound of 1 keeps the modulo below from
    // dividing by zero.
    const std::size_t step = std::max<std::size_t>(1, opaque / sampleCount);
    std::vector<sf::Vector2i> samples;
    std::size_t index = 0;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            // The index advances on opaque pixels alone, because the alpha test comes first and
            // cuts the expression short.
            if (pixel(x, y).a == 255 && index++ % step == 0) {
                samples.emplace_back(static_cast<int>(x), static_cast<int>(y));
            }
        }
    }
    return samples;
}

// Matches of the samples at corner, giving up once more than allowedMisses have missed.
int matches(const sf::Image& shot, const sf::Image& image, const std::vector<sf::Vector2i>& samples,
            sf::Vector2i corner, int allowedMisses) {
    const PixelReader onShot(shot), onImage(image);
    const int width = static_cast<int>(shot.getSize().x),
              height = static_cast<int>(shot.getSize().y);
    int matched = 0, missed = 0;
    for (const sf::Vector2i& s : samples) {
        const int x = corner.x + s.x, y = corner.y + s.y;
        // A sample that falls outside the shot counts as a miss, so an image partly off the edge
        // scores lower and no pixel is read out of bounds.
        const bool on = x >= 0 && y >= 0 && x < width && y < height;
        if (on && same(onShot(x, y), onImage(s.x, s.y))) {
            ++matched;
        } else if (++missed > allowedMisses) {
            break;
        }
    }
    return matched;
}
} // namespace

// Allows as many misses as there are samples, so the count is not cut short and the share is exact
// for the samples taken. An image without opaque pixels gives 0.
double opaqueShare(const sf::Image& shot, const sf::Image& image, sf::Vector2i corner) {
    const std::vector<sf::Vector2i> samples = opaqueSamples(image);
    if (samples.empty()) {
        return 0;
    }
    const int all = static_cast<int>(samples.size());
    return static_cast<double>(matches(shot, image, samples, corner, all)) / all;
}

Sighting findImage(const sf::Image& shot, const sf::Image& image) {
    return findImage(
        shot, image,
        {0, 0, static_cast<int>(shot.getSize().x), static_cast<int>(shot.getSize().y)});
}

// corners holds the places where the image's top left corner may lie, not an area that must
// contain the whole image.
Sighting findImage(const sf::Image& shot, const sf::Image& image, sf::IntRect corners) {
    const std::vector<sf::Vector2i> samples = opaqueSamples(image);
    const int all = static_cast<int>(samples.size());
    Sighting best;
    int bestMatches = 0;
    // Corners at which the image stands wholly inside the shot.
    const int right =
        std::min(corners.left + corners.width - 1,
                 static_cast<int>(shot.getSize().x) - static_cast<int>(image.getSize().x));
    const int bottom =
        std::min(corners.top + corners.height - 1,
                 static_cast<int>(shot.getSize().y) - static_cast<int>(image.getSize().y));
    // Both bounds are inclusive: an image 68 px wide in a shot 1366 px wide can start at 1298 at
    // the latest. An image larger than the shot makes a bound negative, the loops do not run and
    // the share stays 0.
    for (int y = std::max(corners.top, 0); y <= bottom; ++y) {
        for (int x = std::max(corners.left, 0); x <= right; ++x) {
            // A place that misses more than the best one so far cannot beat it.
            const int found = matches(shot, image, samples, {x, y}, all - bestMatches);
            // With 80 samples and a best of 60, a place may miss 20; at the 21st miss it can reach
            // 59 at most. Needing strictly more keeps the first of equal places in reading order.
            if (found > bestMatches) {
                bestMatches = found;
                best.corner = {x, y};
            }
        }
    }
    best.share = all ? static_cast<double>(bestMatches) / all : 0;
    return best;
}

namespace {
bool black(const sf::Color& c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}
} // namespace

// Takes the field to be what is not pure black. Three rows give its left and right edges and three
// columns its top and bottom, so a black patch on one of these lines does not shrink the result as
// long as another line reaches the edge.
std::optional<sf::IntRect> fieldIn(const sf::Image& shot) {
    const int w = static_cast<int>(shot.getSize().x), h = static_cast<int>(shot.getSize().y);
    if (w == 0 || h == 0) {
        return std::nullopt;
    }
    const PixelReader pixel(shot);
    // The edges start out crossed, so a shot that is black along these lines leaves right below
    // left and is reported as having no field.
    int left = w, right = -1, top = h, bottom = -1;
    for (const int row : {h / 4, h / 2, 3 * h / 4}) {
        for (int x = 0; x < w; ++x) {
            if (!black(pixel(x, row))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    for (const int column : {w / 4, w / 2, 3 * w / 4}) {
        for (int y = 0; y < h; ++y) {
            if (!black(pixel(column, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < left || bottom < top) {
        return std::nullopt;
    }
    // Both edges are inclusive: left 100 and right 899 make a width of 800.
    return sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

bool fitted(const sf::Image& shot) {
    const std::optional<sf::IntRect> field = fieldIn(shot);
    if (!field) {
        return false;
    }
    const int w = static_cast<int>(shot.getSize().x), h = static_cast<int>(shot.getSize().y);
    const int rightBar = w - field->left - field->width, bottomBar = h - field->top - field->height;
    // A fitted field touches both sides of the shot in at least one direction; bars on both axes
    // mean it could have been larger.
    const bool fillsAnAxis =
        (field->left == 0 && rightBar == 0) || (field->top == 0 && bottomBar == 0);
    const float shape = static_cast<float>(field->width) / static_cast<float>(field->height);
    const float ownShape = fieldWidthPx / fieldHeightPx;
    // The shape may be off by a share of 2 / height, about two pixels of rounding in the height.
    // Opposite bars may differ by one pixel, since 101 spare pixels split into 50 and 51.
    return fillsAnAxis &&
           std::abs(shape - ownShape) < ownShape * 2 / static_cast<float>(field->height) &&
           std::abs(field->left - rightBar) <= 1 && std::abs(field->top - bottomBar) <= 1;
}

// Scales a point from the field's own pixels and shifts it by the field's place in the shot. With
// the field at half size and its left edge at 100, x = 480 lands on 340.
sf::Vector2i onScreen(const sf::IntRect& field, sf::Vector2f p) {
    return {field.left + static_cast<int>(p.x * static_cast<float>(field.width) / fieldWidthPx),
            field.top + static_cast<int>(p.y * static_cast<float>(field.height) / fieldHeightPx)};
}

// Maps both corners and takes their difference, so areas that share an edge meet without gap or
// overlap. At half size, left 5 and width 5 run from 2 to 5, a width of 3, where scaling the width
// alone would give 2.
sf::IntRect onScreen(const sf::IntRect& field, const sf::FloatRect& area) {
    const sf::Vector2i from = onScreen(field, {area.left, area.top});
    return {from, onScreen(field, {area.left + area.width, area.top + area.height}) - from};
}

sf::IntRect scoreCornerIn(const sf::IntRect& field) {
    return onScreen(field, sf::FloatRect(1250, 10, 116, 30));
}

sf::IntRect atpCornerIn(const sf::IntRect& field) {
    return onScreen(field, sf::FloatRect(10, 730, 150, 30));
}

std::optional<int> atpShown(const sf::Image& shot, const sf::IntRect& field) {
    return numberAfter(readLine(shot, atpCornerIn(field)).text, "ATP:");
}

// point is in the field's own pixels, not the shot's.
std::optional<int> priceShownBeside(const sf::Image& shot, const sf::IntRect& field,
                                    sf::Vector2i point) {
    // The label stands 18 px right of the point, 18 px high, on a backing a little larger.
    const sf::IntRect label =
        onScreen(field, sf::FloatRect(static_cast<float>(point.x) + 10.f,
                                      static_cast<float>(point.y) - 4.f, 150.f, 30.f));
    return numberAfter(readLine(shot, label).text, "cost");
}

// index counts from 0 at the left. Were the side 40 px, button 1 would have its middle at (60,
// 20).
sf::Vector2i cornerButtonMiddle(const sf::IntRect& field, int index) {
    const float side = static_cast<float>(cornerButtonSidePx);
    return onScreen(field, {side * (static_cast<float>(index) + 0.5f), side / 2});
}

// Searches the cell's 68 x 73 px picture widened by margin on each side, but judges the green box
// found against the picture's own size. At scale 1 a box 34 px wide and 37 px high is enough, and
// one of 33 or 36 is not. The box returned is in shot pixels.
std::optional<sf::IntRect> cellBodyAt(const sf::Image& shot, const sf::IntRect& field,
                                      sf::Vector2i corner, int margin) {
    const float m = static_cast<float>(margin);
    const sf::IntRect place =
        onScreen(field, sf::FloatRect(static_cast<float>(corner.x), static_cast<float>(corner.y),
                                      68.f, 73.f));
    const sf::IntRect around = onScreen(field, sf::FloatRect(static_cast<float>(corner.x) - m,
                                                             static_cast<float>(corner.y) - m,
                                                             68.f + 2 * m, 73.f + 2 * m));
    const std::optional<sf::IntRect> body = bodyBoxOf(shot, around, cellGreen);
    // Most of the picture is the cell's body: a glimpse of green is not a cell.
    if (!body || body->width * 2 < place.width || body->height * 2 < place.height) {
        return std::nullopt;
    }
    return body;
}

// Compares exactly, alpha included and without the tolerance used for finding images. The area is
// clipped to both shots, whose sizes may differ; if nothing remains of it, the result is true.
bool sameIn(const sf::Image& a, const sf::Image& b, sf::IntRect area) {
    const int right = std::min(
        {area.left + area.width, static_cast<int>(a.getSize().x), static_cast<int>(b.getSize().x)});
    const int bottom = std::min(
        {area.top + area.height, static_cast<int>(a.getSize().y), static_cast<int>(b.getSize().y)});
    const PixelReader inA(a), inB(b);
    for (int y = std::max(area.top, 0); y < bottom; ++y) {
        for (int x = std::max(area.left, 0); x < right; ++x) {
            const sf::Color p = inA(x, y), q = inB(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) {
                return false;
            }
        }
    }
    return true;
}

// Looks at one pixel in step along both axes: a 100 x 100 area with a step of 10 is judged by 100
// pixels, and the count is of those, not of the whole area. step must be positive, or the loops
// would not advance. Shots of different sizes give -1, which callers must tell apart from 0, no
// difference.
int differingIn(const sf::Image& a, const sf::Image& b, sf::IntRect area, int step) {
    if (a.getSize() != b.getSize()) {
        return -1;
    }
    const int right = std::min(area.left + area.width, static_cast<int>(a.getSize().x));
    const int bottom = std::min(area.top + area.height, static_cast<int>(a.getSize().y));
    const PixelReader inA(a), inB(b);
    int count = 0;
    for (int y = std::max(area.top, 0); y < bottom; y += step) {
        for (int x = std::max(area.left, 0); x < right; x += step) {
            count += inA(x, y) != inB(x, y);
        }
    }
    return count;
}

// For a shot taken at the field's own size, with the field starting at its top left corner.
bool pauseVeilShows(const sf::Image& shot) {
    return pauseVeilShowsIn(
        shot, {0, 0, static_cast<int>(fieldWidthPx), static_cast<int>(fieldHeightPx)});
}

bool pauseVeilShowsIn(const sf::Image& shot, const sf::IntRect& field) {
    const sf::Vector2i from = onScreen(field, {480, 300});
    const float scale = scaleOf(field);
    // Counts bright pixels in a 410 x 150 px part of the field. The limit grows with the square of
    // the scale because a pixel count grows with area: 1000 at the field's own size, 4000 at
    // double size.
    return countIn(shot, {from, onScreen(field, {890, 450}) - from}, [](const sf::Color& c) {
               return c.r > 200 && c.g > 200 && c.b > 200;
           }) > static_cast<int>(1000 * scale * scale);
}

std::optional<sf::IntRect> bossBoxIn(const sf::Image& shot, const sf::IntRect& field) {
    const sf::Vector2i corner = onScreen(field, {547, 218});
    // Mapping the far corner and subtracting keeps the search area aligned with the field's
    // rounding, as onScreen() does for rectangles.
    return boxOf(shot, {corner, onScreen(field, {547 + 296, 218 + 310}) - corner}, bossRed);
}

::testing::AssertionResult bossKeepsItsShape(const sf::Image& shot, const sf::IntRect& field,
                                             const sf::Image& boss) {
    // The image is measured by its red box, just as the shot is, so margins of other colours
    // around the boss do not enter the comparison.
    const std::optional<sf::IntRect> image =
        boxOf(boss, {0, 0, static_cast<int>(boss.getSize().x), static_cast<int>(boss.getSize().y)},
              bossRed);
    const std::optional<sf::IntRect> shown = bossBoxIn(shot, field);
    if (!image || !shown) {
        return ::testing::AssertionFailure() << "no boss in sight";
    }
    const double imageShape = static_cast<double>(image->width) / image->height;
    const double shownShape = static_cast<double>(shown->width) / shown->height;
    // Scaling both directions alike leaves the ratio unchanged, so this holds at different window
    // sizes. For an image box of 200 x 200, a box of 202 x 200 is 1 percent off and passes, and
    // one of 210 x 200 is 5 percent off and fails.
    if (std::abs(shownShape / imageShape - 1.0) > 0.02) {
        return ::testing::AssertionFailure()
               << "the boss shows " << shown->width << 'x' << shown->height << ", its image "
               << image->width << 'x' << image->height;
    }
    return ::testing::AssertionSuccess();
}
