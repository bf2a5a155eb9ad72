#include "support/ScreenReading.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
constexpr int tolerance = 3;
constexpr unsigned sampleCount = 80;

bool same(const sf::Color& a, const sf::Color& b) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

bool bright(const sf::Color& c) {
    return c.r > 150 && c.g > 150 && c.b > 150;
}

std::vector<sf::Vector2i> opaqueSamples(const sf::Image& image) {
    std::vector<sf::Vector2i> opaque;
    for (unsigned y = 0; y < image.getSize().y; ++y) {
        for (unsigned x = 0; x < image.getSize().x; ++x) {
            if (image.getPixel(x, y).a == 255) {
                opaque.emplace_back(static_cast<int>(x), static_cast<int>(y));
            }
        }
    }
    std::vector<sf::Vector2i> samples;
    const std::size_t step = std::max<std::size_t>(1, opaque.size() / sampleCount);
    for (std::size_t i = 0; i < opaque.size(); i += step) {
        samples.push_back(opaque[i]);
    }
    return samples;
}

// Matches of the samples at corner, giving up once more than allowedMisses have missed.
int matches(const sf::Image& shot, const sf::Image& image, const std::vector<sf::Vector2i>& samples,
            sf::Vector2i corner, int allowedMisses) {
    int matched = 0, missed = 0;
    for (const sf::Vector2i& s : samples) {
        const int x = corner.x + s.x, y = corner.y + s.y;
        const bool on = x >= 0 && y >= 0 && x < static_cast<int>(shot.getSize().x) &&
                        y < static_cast<int>(shot.getSize().y);
        if (on && same(shot.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)),
                       image.getPixel(static_cast<unsigned>(s.x), static_cast<unsigned>(s.y)))) {
            ++matched;
        } else if (++missed > allowedMisses) {
            break;
        }
    }
    return matched;
}
// Of the pixels bright in the shot's box at position or in drawn, the share bright in both.
double brightOverlap(const sf::Image& shot, const sf::Image& drawn, sf::Vector2i position,
                     unsigned width, unsigned height) {
    int both = 0, either = 0;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const int sx = position.x + static_cast<int>(x), sy = position.y + static_cast<int>(y);
            const bool onShot =
                sx >= 0 && sy >= 0 && sx < static_cast<int>(shot.getSize().x) &&
                sy < static_cast<int>(shot.getSize().y) &&
                bright(shot.getPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy)));
            const bool onDrawn = bright(drawn.getPixel(x, y));
            both += onShot && onDrawn;
            either += onShot || onDrawn;
        }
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
    const std::vector<sf::Vector2i> samples = opaqueSamples(image);
    const int all = static_cast<int>(samples.size());
    Sighting best;
    int bestMatches = 0;
    const int width = static_cast<int>(shot.getSize().x) - static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(shot.getSize().y) - static_cast<int>(image.getSize().y);
    for (int y = 0; y <= height; ++y) {
        for (int x = 0; x <= width; ++x) {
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

std::optional<int> readNumber(const sf::Image& shot, const sf::Font& font, unsigned characterSize,
                              const std::string& label, sf::Vector2f position, int from, int to,
                              float scale) {
    // Drawn as far off the whole pixel as the text stands on the shot, so its glyphs are sampled
    // as the game's were.
    const sf::Vector2i corner(static_cast<int>(std::floor(position.x)),
                              static_cast<int>(std::floor(position.y)));
    const sf::Vector2f offset = position - sf::Vector2f(corner);
    const auto scaled = [scale](unsigned length) {
        return static_cast<unsigned>(static_cast<float>(length) * scale + 0.5f);
    };
    const unsigned width = scaled(characterSize * 12), height = scaled(characterSize * 2);
    sf::RenderTexture canvas;
    if (!canvas.create(width, height)) {
        return std::nullopt;
    }
    // A scaled text starts between pixels: a pixel either way may match it better.
    const int slack = scale == 1 ? 0 : 1;
    std::optional<int> best;
    // Of the bright pixels, the share in both. A scaled text differs from its reference in the
    // filtering of its glyph edges, which moves a few pixels across the brightness line.
    double bestOverlap = scale == 1 ? 0.8 : 0.6;
    for (int n = from; n <= to; ++n) {
        canvas.clear(sf::Color::Black);
        sf::Text text(label + std::to_string(n), font, characterSize);
        text.setScale(scale, scale);
        text.setPosition(offset);
        canvas.draw(text);
        canvas.display();
        const sf::Image drawn = canvas.getTexture().copyToImage();
        for (int dy = -slack; dy <= slack; ++dy) {
            for (int dx = -slack; dx <= slack; ++dx) {
                const double overlap =
                    brightOverlap(shot, drawn, corner + sf::Vector2i(dx, dy), width, height);
                if (overlap > bestOverlap) {
                    bestOverlap = overlap;
                    best = n;
                }
            }
        }
    }
    return best;
}
