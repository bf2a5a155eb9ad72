#pragma once

// Reading a screenshot of the game as a player's eye would: where an image stands, and what
// number a text shows.
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <SFML/Graphics/Rect.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// Reads an image's pixels in place. sf::Image hands each one out through a call into the library
// that builds its colour through another, and the readers below look at millions of pixels a
// second while a test waits on the screen. (x, y) must lie on the image, as for getPixel.
class PixelReader {
  public:
    explicit PixelReader(const sf::Image& image)
        : data(image.getPixelsPtr()), width(image.getSize().x) {}
    sf::Color operator()(unsigned x, unsigned y) const {
        const sf::Uint8* p = data + (std::size_t{y} * width + x) * 4;
        sf::Color c = blank; // assigned, not constructed: no call
        c.r = p[0];
        c.g = p[1];
        c.b = p[2];
        c.a = p[3];
        return c;
    }
    sf::Color operator()(int x, int y) const {
        return (*this)(static_cast<unsigned>(x), static_cast<unsigned>(y));
    }

  private:
    const sf::Uint8* data;
    unsigned width;
    sf::Color blank;
};

// The share of the image's fully opaque pixels (a sample of them) that the shot shows unchanged,
// within a small tolerance, with the image's corner at corner. Pixels off the shot count as
// unmatched.
double opaqueShare(const sf::Image& shot, const sf::Image& image, sf::Vector2i corner);

struct Sighting {
    sf::Vector2i corner;
    double share = 0; // as opaqueShare
};
// Where the image stands wholly inside the shot with the best opaqueShare.
Sighting findImage(const sf::Image& shot, const sf::Image& image);
// The same among the corners within corners: a search where the image is expected is far cheaper.
Sighting findImage(const sf::Image& shot, const sf::Image& image, sf::IntRect corners);

// The field's own size, in the game's pixels.
inline constexpr float fieldWidthPx = 1366, fieldHeightPx = 768;

// Where the field shows in a capture of the game's window: the span of pixels that are not the
// bars' plain black, along rows and columns through the window.
std::optional<sf::IntRect> fieldIn(const sf::Image& shot);

// The field fills the window along one axis, has its own shape within a pixel, and is centred.
bool fitted(const sf::Image& shot);

// The field's point p as it shows in a capture where the field stands at field.
sf::Vector2i onScreen(const sf::IntRect& field, sf::Vector2f p);

// The area of the field's rectangle area as it shows where the field stands at field.
sf::IntRect onScreen(const sf::IntRect& field, const sf::FloatRect& area);

// Where the score shows, at the top right, and the ATP, at the bottom left, where the field stands
// at field: room for six digits.
sf::IntRect scoreCornerIn(const sf::IntRect& field);
sf::IntRect atpCornerIn(const sf::IntRect& field);

// The ATP the counter shows, read by the text reader, where the field stands at field; nothing
// when it does not read.
std::optional<int> atpShown(const sf::Image& shot, const sf::IntRect& field);

// The price beside the field point where the pointer priced a move ("cost 70 \u00b7 +30"), read
// by the text reader, where the field stands at field; nothing when none reads there.
std::optional<int> priceShownBeside(const sf::Image& shot, const sf::IntRect& field,
                                    sf::Vector2i point);

// The middle of the index-th button along the top (0 the sound, 1 the guide, 2 fullscreen), where
// the field stands at field.
sf::Vector2i cornerButtonMiddle(const sf::IntRect& field, int index);

// The box of a cell's green body where its picture stands with its corner at corner in the field,
// or up to margin field pixels from there, in a shot where the field stands at field; nothing
// when no cell shows there.
std::optional<sf::IntRect> cellBodyAt(const sf::Image& shot, const sf::IntRect& field,
                                      sf::Vector2i corner, int margin = 0);

// The size on screen of one of the field's pixels.
inline float scaleOf(const sf::IntRect& field) {
    return static_cast<float>(field.width) / fieldWidthPx;
}

// The box of the boss's red (its body, and its life bar's) in a shot where the field stands at
// field.
std::optional<sf::IntRect> bossBoxIn(const sf::Image& shot, const sf::IntRect& field);

// Whether the boss shows as wide for its height as in its image (boss), within 2 %: the field
// keeps its shape however it is fitted. The answer says what it saw.
::testing::AssertionResult bossKeepsItsShape(const sf::Image& shot, const sf::IntRect& field,
                                             const sf::Image& boss);

// Whether the pause veil shows in a shot of the field at its own size: its "Paused", bright in
// the middle of the field.
bool pauseVeilShows(const sf::Image& shot);
// The same where the field stands at field in the shot.
bool pauseVeilShowsIn(const sf::Image& shot, const sf::IntRect& field);

// The colours that tell the game's things apart on any background of the field.
inline bool cellGreen(const sf::Color& c) {
    return c.g > c.r + 40 && c.g > c.b + 10;
}

inline bool bossRed(const sf::Color& c) {
    return (c.r > 100 && c.g * 2 < c.r && c.b * 4 > c.r) ||
           (c.r == 255 && c.g == 0 && c.b == 0 && c.a == 255);
}

inline bool rimYellow(const sf::Color& c) {
    return c.r > 200 && c.g > 200 && c.b < 150;
}

// The bounding box of the pixels within area that pass is.
template <typename Is>
std::optional<sf::IntRect> boxOf(const sf::Image& image, sf::IntRect area, Is is) {
    const PixelReader pixel(image);
    int left = area.left + area.width, right = -1, top = area.top + area.height, bottom = -1;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Color c = pixel(x, y);
            if (is(c) && c.a == 255) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

// The bounding box of the rows and columns within area that hold at least least pixels passing
// is: one sprite's body, without the odd pixel at another sprite's scaled edge that passes too.
template <typename Is>
std::optional<sf::IntRect> bodyBoxOf(const sf::Image& image, sf::IntRect area, Is is,
                                     int least = 4) {
    std::vector<int> rows(static_cast<std::size_t>(std::max(area.height, 0)));
    std::vector<int> columns(static_cast<std::size_t>(std::max(area.width, 0)));
    const PixelReader pixel(image);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (is(pixel(area.left + x, area.top + y))) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    const auto first = [&](const std::vector<int>& counts) {
        return std::find_if(counts.begin(), counts.end(), [&](int n) { return n >= least; }) -
               counts.begin();
    };
    const auto last = [&](const std::vector<int>& counts) {
        return counts.rend() -
               std::find_if(counts.rbegin(), counts.rend(), [&](int n) { return n >= least; });
    };
    const auto top = first(rows), bottom = last(rows), left = first(columns), right = last(columns);
    if (bottom <= top || right <= left) {
        return std::nullopt;
    }
    return sf::IntRect(area.left + static_cast<int>(left), area.top + static_cast<int>(top),
                       static_cast<int>(right - left), static_cast<int>(bottom - top));
}

// Whether two shots show the same pixels within area (clipped to both).
bool sameIn(const sf::Image& a, const sf::Image& b, sf::IntRect area);

// How many of the pixels of area, sampled every step pixels along rows and columns, differ
// between two shots of one size; -1 when their sizes differ.
int differingIn(const sf::Image& a, const sf::Image& b, sf::IntRect area, int step = 1);

// The same over the whole of the shots.
inline int differingIn(const sf::Image& a, const sf::Image& b, int step = 1) {
    return differingIn(
        a, b, {0, 0, static_cast<int>(a.getSize().x), static_cast<int>(a.getSize().y)}, step);
}

// How many pixels within area (clipped to the image) pass is.
template <typename Is>
int countIn(const sf::Image& image, sf::IntRect area, Is is) {
    const PixelReader pixel(image);
    const int width = static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(image.getSize().y);
    int count = 0;
    for (int y = std::max(area.top, 0); y < area.top + area.height; ++y) {
        for (int x = std::max(area.left, 0); x < area.left + area.width; ++x) {
            if (x < width && y < height) {
                count += is(pixel(x, y));
            }
        }
    }
    return count;
}

// The one probe of a cell's selection: the yellow of its selected rim (and of the way's rings)
// around the cell's body, against what an unselected cell shows there.
struct SelectionProbe {
    sf::IntRect around; // the cell's body and 4 pixels about it
    int plainYellow;    // its yellow pixels while unselected
    float scale;        // the size on screen of one of the field's pixels

    // From a shot where the cell, its body at body, is not selected.
    static SelectionProbe of(const sf::Image& unselected, const sf::IntRect& body,
                             float scale = 1) {
        const sf::IntRect around(body.left - 4, body.top - 4, body.width + 8, body.height + 8);
        return {around, countIn(unselected, around, rimYellow), scale};
    }
    sf::Vector2i middle() const {
        return {around.left + around.width / 2, around.top + around.height / 2};
    }
    // The rim shows: 40 field pixels of yellow more than before.
    bool selectedIn(const sf::Image& shot) const {
        return countIn(shot, around, rimYellow) > plainYellow + static_cast<int>(40 * scale);
    }
    // No more yellow than before, within 10 field pixels.
    bool plainIn(const sf::Image& shot) const {
        return countIn(shot, around, rimYellow) <= plainYellow + static_cast<int>(10 * scale);
    }
};
