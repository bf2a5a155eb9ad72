#include "support/ScreenReading.hpp"

#include "support/TextReading.hpp"

#include "ui/CornerButtons.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

namespace {
constexpr int tolerance = 3;
constexpr unsigned sampleCount = 80;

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
    const std::size_t step = std::max<std::size_t>(1, opaque / sampleCount);
    std::vector<sf::Vector2i> samples;
    std::size_t index = 0;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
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
        const bool on = x >= 0 && y >= 0 && x < width && y < height;
        if (on && same(onShot(x, y), onImage(s.x, s.y))) {
            ++matched;
        } else if (++missed > allowedMisses) {
            break;
        }
    }
    return matched;
}
// Which pixels of the shot's box of width by height at position are bright, row by row; those off
// the shot are not.
using BrightMask =
    std::vector<unsigned char>; // not vector<bool>: read bit by bit, it is slow unoptimised
BrightMask brightIn(const sf::Image& shot, sf::Vector2i position, unsigned width, unsigned height,
                    Ink ink = brightInk) {
    BrightMask mask(std::size_t{width} * height, 0);
    const PixelReader pixel(shot);
    const int shotWidth = static_cast<int>(shot.getSize().x);
    const int shotHeight = static_cast<int>(shot.getSize().y);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const int sx = position.x + static_cast<int>(x), sy = position.y + static_cast<int>(y);
            mask[std::size_t{y} * width + x] =
                sx >= 0 && sy >= 0 && sx < shotWidth && sy < shotHeight && ink(pixel(sx, sy));
        }
    }
    return mask;
}

// Of the pixels bright in either mask, the share bright in both.
double brightOverlap(const BrightMask& a, const BrightMask& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 0;
}
} // namespace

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
    for (int y = std::max(corners.top, 0); y <= bottom; ++y) {
        for (int x = std::max(corners.left, 0); x <= right; ++x) {
            // A place that misses more than the best one so far cannot beat it.
            const int found = matches(shot, image, samples, {x, y}, all - bestMatches);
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
// The bright pixels of the text drawn white in font at characterSize, scaled, with its corner at
// offset within an image of the given size; nothing when no canvas could be made. Kept once drawn:
// a reader asks for the same candidates shot after shot, and drawing hundreds of them each time is
// most of what reading a number costs. The canvas is made only for a text not yet drawn: making one
// opens a GL context, which costs more than reading a shot.
const BrightMask* drawnText(std::optional<sf::RenderTexture>& canvas, sf::Vector2u size,
                            const sf::Font& font, unsigned characterSize, const std::string& words,
                            float scale, sf::Vector2f offset) {
    using Key =
        std::tuple<const sf::Font*, std::string, unsigned, long, long, long, unsigned, unsigned>;
    static std::map<Key, BrightMask> drawn;
    const auto fixed = [](float value) { return std::lround(value * 1024.f); };
    const Key key{&font,           font.getInfo().family + "/" + words,
                  characterSize,   fixed(scale),
                  fixed(offset.x), fixed(offset.y),
                  size.x,          size.y};
    if (const auto found = drawn.find(key); found != drawn.end()) {
        return &found->second;
    }
    if (!canvas) {
        canvas.emplace();
        if (!canvas->create(size.x, size.y)) {
            canvas.reset();
            return nullptr;
        }
    }
    canvas->clear(sf::Color::Black);
    sf::Text text(sf::String::fromUtf8(words.begin(), words.end()), font, characterSize);
    text.setScale(scale, scale);
    text.setPosition(offset);
    canvas->draw(text);
    canvas->display();
    const sf::Image image = canvas->getTexture().copyToImage();
    return &drawn.emplace(key, brightIn(image, {0, 0}, size.x, size.y)).first->second;
}

// How well each text, drawn white in font at characterSize with its corner at its position,
// matches the bright pixels of the shot: of the pixels bright in either, the share bright in both,
// at the best of the pixel shifts a scaled text's rounding allows.
std::vector<double> textOverlaps(const sf::Image& shot, const sf::Font& font,
                                 unsigned characterSize, const std::vector<PlacedText>& texts,
                                 float scale, Ink ink) {
    const auto scaled = [scale](unsigned length) {
        return static_cast<unsigned>(static_cast<float>(length) * scale + 0.5f);
    };
    // Wide enough to take in a longer number than the candidate (which must not match as well),
    // and as high as the glyphs with their descenders: a text just below, such as the price under
    // the refusal's message, stays out.
    const unsigned width = scaled(characterSize * 12), height = scaled(characterSize * 7 / 5);
    std::vector<double> overlaps(texts.size(), 0.0);
    std::optional<sf::RenderTexture> canvas;
    // The shot's bright pixels at each place a candidate is tried: the same for all the numbers
    // a reader tries at one place.
    std::map<std::pair<int, int>, BrightMask> onShot;
    // A scaled text starts between pixels: a pixel either way may match it better.
    const int slack = scale == 1 ? 0 : 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Drawn as far off the whole pixel as the text stands on the shot, so its glyphs are
        // sampled as the game's were.
        const sf::Vector2f position = texts[i].position;
        const sf::Vector2i corner(static_cast<int>(std::floor(position.x)),
                                  static_cast<int>(std::floor(position.y)));
        const BrightMask* drawn = drawnText(canvas, {width, height}, font, characterSize,
                                            texts[i].words, scale, position - sf::Vector2f(corner));
        if (!drawn) {
            return overlaps;
        }
        for (int dy = -slack; dy <= slack; ++dy) {
            for (int dx = -slack; dx <= slack; ++dx) {
                const sf::Vector2i at = corner + sf::Vector2i(dx, dy);
                auto seen = onShot.find({at.x, at.y});
                if (seen == onShot.end()) {
                    seen =
                        onShot
                            .emplace(std::pair(at.x, at.y), brightIn(shot, at, width, height, ink))
                            .first;
                }
                overlaps[i] = std::max(overlaps[i], brightOverlap(seen->second, *drawn));
            }
        }
    }
    return overlaps;
}

// The overlap from which a text counts as shown. A scaled text differs from its reference in the
// filtering of its glyph edges, which moves a few pixels across the brightness line.
double shownFrom(float scale) {
    return scale == 1 ? 0.8 : 0.6;
}

bool black(const sf::Color& c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}
} // namespace

std::optional<sf::IntRect> fieldIn(const sf::Image& shot) {
    const int w = static_cast<int>(shot.getSize().x), h = static_cast<int>(shot.getSize().y);
    if (w == 0 || h == 0) {
        return std::nullopt;
    }
    const PixelReader pixel(shot);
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
    return sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

bool fitted(const sf::Image& shot) {
    const std::optional<sf::IntRect> field = fieldIn(shot);
    if (!field) {
        return false;
    }
    const int w = static_cast<int>(shot.getSize().x), h = static_cast<int>(shot.getSize().y);
    const int rightBar = w - field->left - field->width, bottomBar = h - field->top - field->height;
    const bool fillsAnAxis =
        (field->left == 0 && rightBar == 0) || (field->top == 0 && bottomBar == 0);
    const float shape = static_cast<float>(field->width) / static_cast<float>(field->height);
    const float ownShape = fieldWidthPx / fieldHeightPx;
    return fillsAnAxis &&
           std::abs(shape - ownShape) < ownShape * 2 / static_cast<float>(field->height) &&
           std::abs(field->left - rightBar) <= 1 && std::abs(field->top - bottomBar) <= 1;
}

sf::Vector2i onScreen(const sf::IntRect& field, sf::Vector2f p) {
    return {field.left + static_cast<int>(p.x * static_cast<float>(field.width) / fieldWidthPx),
            field.top + static_cast<int>(p.y * static_cast<float>(field.height) / fieldHeightPx)};
}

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

std::optional<int> priceShownBeside(const sf::Image& shot, const sf::IntRect& field,
                                    sf::Vector2i point) {
    // The label stands 18 px right of the point, 18 px high, on a backing a little larger.
    const sf::IntRect label =
        onScreen(field, sf::FloatRect(static_cast<float>(point.x) + 10.f,
                                      static_cast<float>(point.y) - 4.f, 150.f, 30.f));
    return numberAfter(readLine(shot, label).text, "cost");
}

sf::Vector2i cornerButtonMiddle(const sf::IntRect& field, int index) {
    const float side = static_cast<float>(cornerButtonSidePx);
    return onScreen(field, {side * (static_cast<float>(index) + 0.5f), side / 2});
}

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

std::optional<std::size_t> bestText(const sf::Image& shot, const sf::Font& font,
                                    unsigned characterSize, const std::vector<PlacedText>& texts,
                                    float scale, Ink ink) {
    const std::vector<double> overlaps = textOverlaps(shot, font, characterSize, texts, scale, ink);
    std::optional<std::size_t> best;
    double bestOverlap = shownFrom(scale);
    for (std::size_t i = 0; i < overlaps.size(); ++i) {
        if (overlaps[i] > bestOverlap) {
            bestOverlap = overlaps[i];
            best = i;
        }
    }
    return best;
}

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

bool pauseVeilShows(const sf::Image& shot) {
    return pauseVeilShowsIn(
        shot, {0, 0, static_cast<int>(fieldWidthPx), static_cast<int>(fieldHeightPx)});
}

bool pauseVeilShowsIn(const sf::Image& shot, const sf::IntRect& field) {
    const sf::Vector2i from = onScreen(field, {480, 300});
    const float scale = scaleOf(field);
    return countIn(shot, {from, onScreen(field, {890, 450}) - from}, [](const sf::Color& c) {
               return c.r > 200 && c.g > 200 && c.b > 200;
           }) > static_cast<int>(1000 * scale * scale);
}

std::optional<sf::IntRect> bossBoxIn(const sf::Image& shot, const sf::IntRect& field) {
    const sf::Vector2i corner = onScreen(field, {547, 218});
    return boxOf(shot, {corner, onScreen(field, {547 + 296, 218 + 310}) - corner}, bossRed);
}

::testing::AssertionResult bossKeepsItsShape(const sf::Image& shot, const sf::IntRect& field,
                                             const sf::Image& boss) {
    const std::optional<sf::IntRect> image =
        boxOf(boss, {0, 0, static_cast<int>(boss.getSize().x), static_cast<int>(boss.getSize().y)},
              bossRed);
    const std::optional<sf::IntRect> shown = bossBoxIn(shot, field);
    if (!image || !shown) {
        return ::testing::AssertionFailure() << "no boss in sight";
    }
    const double imageShape = static_cast<double>(image->width) / image->height;
    const double shownShape = static_cast<double>(shown->width) / shown->height;
    if (std::abs(shownShape / imageShape - 1.0) > 0.02) {
        return ::testing::AssertionFailure()
               << "the boss shows " << shown->width << 'x' << shown->height << ", its image "
               << image->width << 'x' << image->height;
    }
    return ::testing::AssertionSuccess();
}

std::optional<int> readNumber(const sf::Image& shot, const sf::Font& font, unsigned characterSize,
                              const std::string& label, sf::Vector2f position, int from, int to,
                              float scale, Ink ink) {
    std::vector<PlacedText> texts;
    for (int n = from; n <= to; ++n) {
        texts.push_back({label + std::to_string(n), position});
    }
    const std::optional<std::size_t> best = bestText(shot, font, characterSize, texts, scale, ink);
    return best ? std::optional<int>(from + static_cast<int>(*best)) : std::nullopt;
}
