#include "draw/TextureAtlas.hpp"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>

namespace {

constexpr unsigned whiteBlockPx = 4;
constexpr unsigned smallestSide = 64;

struct Item {
    std::size_t source; // index into the sources; the white block is sources.size()
    sf::Vector2u size;
    sf::Vector2u corner;
};

// Rows of items, tallest first, left to right within width. Returns the height used, or 0 when an
// item is wider than width.
unsigned packRows(std::vector<Item>& items, unsigned width) {
    unsigned x = 0, y = 0, rowHeight = 0;
    for (Item& item : items) {
        if (item.size.x > width) {
            return 0;
        }
        if (x + item.size.x > width) {
            y += rowHeight + TextureAtlas::gapPx;
            x = 0;
            rowHeight = 0;
        }
        item.corner = {x, y};
        x += item.size.x + TextureAtlas::gapPx;
        rowHeight = std::max(rowHeight, item.size.y);
    }
    return y + rowHeight;
}

unsigned powerOfTwoFrom(unsigned atLeast) {
    unsigned side = smallestSide;
    while (side < atLeast) {
        side *= 2;
    }
    return side;
}

} // namespace

std::unique_ptr<TextureAtlas> TextureAtlas::pack(const std::vector<const sf::Texture*>& sources,
                                                 unsigned maxSide) {
    std::vector<Item> items;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const sf::Texture* source = sources[i];
        const sf::Vector2u size = source->getSize();
        if (size.x > 0 && size.y > 0 && size.x <= maxSide && size.y <= maxSide &&
            !source->isRepeated()) {
            items.push_back({i, size, {}});
        }
    }
    items.push_back({sources.size(), {whiteBlockPx, whiteBlockPx}, {}});
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.size.y > b.size.y; });

    // Power-of-two sides keep the texture coordinates exact once they are normalised.
    const unsigned largest = sf::Texture::getMaximumSize();
    unsigned width = smallestSide;
    unsigned height = 0;
    for (; width <= largest; width *= 2) {
        const unsigned used = packRows(items, width);
        if (used > 0 && used <= width) {
            height = powerOfTwoFrom(used);
            break;
        }
    }
    if (height == 0) {
        return nullptr;
    }

    sf::Image image;
    image.create(width, height, sf::Color::Transparent);
    std::unique_ptr<TextureAtlas> atlas(new TextureAtlas());
    for (const Item& item : items) {
        const sf::Vector2f corner(item.corner);
        if (item.source == sources.size()) {
            for (unsigned y = 0; y < whiteBlockPx; ++y) {
                for (unsigned x = 0; x < whiteBlockPx; ++x) {
                    image.setPixel(item.corner.x + x, item.corner.y + y, sf::Color::White);
                }
            }
            // The middle of the block: every texel a quad could sample there is white.
            atlas->white = corner + sf::Vector2f(whiteBlockPx / 2.0f, whiteBlockPx / 2.0f);
            continue;
        }
        image.copy(sources[item.source]->copyToImage(), item.corner.x, item.corner.y);
        atlas->placements.push_back(
            {sources[item.source], {corner, item.size, sources[item.source]->isSmooth()}});
    }
    if (!atlas->atlas.loadFromImage(image)) {
        return nullptr;
    }
    return atlas;
}

const TextureAtlas::Region* TextureAtlas::regionOf(const sf::Texture* source) const {
    // A score of images: a scan is as quick as a hash and keeps no order to maintain.
    for (const Placement& placement : placements) {
        if (placement.source == source) {
            return &placement.region;
        }
    }
    return nullptr;
}
