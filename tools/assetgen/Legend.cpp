/*
 * Composes a strip of labelled pictures: a crop of the background fills the canvas, then every
 * table entry gets a slot with its image and two lines of text. Slots run from left to right, and
 * their widths add up to the strip's width. The images are read from the given directory, so they
 * must have been written first. An image that cannot be read, or a text too wide for its slot,
 * ends the process with status 1 before the save.
 */
#include "Legend.hpp"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <tuple>

namespace {

constexpr unsigned pictureHeight = 160; // the tallest picture: the boss at half its size
// The 62 pixels below the pictures hold an 8-pixel gap and two lines of text, centred at 186 and
// 206 of the 222.
constexpr unsigned stripHeight = pictureHeight + 62;

sf::Image load(const std::string& path) {
    sf::Image image;
    if (!image.loadFromFile(path)) {
        std::cerr << "make_assets: cannot read " << path << '\n';
        std::exit(1);
    }
    return image;
}

// Every pixel of the image over the canvas, shrunk by a whole factor (averaging the blocks, with
// their alpha), its bottom centre at (centreX, bottom).
void place(Canvas& canvas, const sf::Image& image, unsigned shrink, float centreX,
           unsigned bottom) {
    const unsigned width = image.getSize().x / shrink, height = image.getSize().y / shrink;
    // The subtraction for top wraps round when the picture is taller than bottom; the last test
    // below catches that before top is used.
    const unsigned left = static_cast<unsigned>(centreX) - width / 2, top = bottom - height;
    if (left + width > canvas.width() || bottom > canvas.height() || height > bottom) {
        std::cerr << "make_assets: a legend picture does not fit its strip\n";
        std::exit(1);
    }
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            // Colours are summed weighted by alpha, so clear pixels do not darken the edges. With
            // shrink 2, one opaque white pixel and three clear ones give white at alpha 1/4, not
            // grey.
            Rgba sum;
            for (unsigned dy = 0; dy < shrink; ++dy) {
                for (unsigned dx = 0; dx < shrink; ++dx) {
                    const sf::Color c = image.getPixel(x * shrink + dx, y * shrink + dy);
                    const float a = c.a / 255.f;
                    sum.r += c.r / 255.f * a;
                    sum.g += c.g / 255.f * a;
                    sum.b += c.b / 255.f * a;
                    sum.a += a;
                }
            }
            // A wholly clear block leaves the canvas as it is, and would otherwise divide by zero.
            if (sum.a > 0.f) {
                const Rgba colour{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a,
                                  sum.a / static_cast<float>(shrink * shrink)};
                canvas.blend(left + x, top + y, colour, 1.f);
            }
        }
    }
}

} // namespace

void makeLegend(const std::string& imgDir, const std::string& path, const TextRenderer& font) {
    struct Item {
        const char* file;
        unsigned shrink;
        unsigned slotWidth;
        const char* name;
        const char* worth;
    };
    // Eight slots of 118 and one of 168 make a strip 1112 pixels wide.
    const std::array<Item, 9> items{{
        {"cell1.png", 1, 118, "Cell", "life left in seconds"},
        {"cellSel.png", 1, 118, "Selected cell", "goes where you click"},
        {"cellShort.png", 1, 118, "10-second cell", "born as a life ran out"},
        {"cell4.png", 1, 118, "Dividing", "two cells in 0.7 s"},
        {"glucose1.png", 1, 118, "Small glucose", "30 ATP"},
        {"glucose2.png", 1, 118, "Medium glucose", "90 ATP"},
        {"glucose3.png", 1, 118, "Large glucose", "210 ATP"},
        {"lipid1.png", 1, 118, "Lipid", "5 cells: 6 medium"},
        {"boss.png", 2, 168, "Boss", "20 cells on it win"},
    }};
    unsigned stripWidth = 0;
    for (const Item& item : items) {
        stripWidth += item.slotWidth;
    }
    const sf::Image field = load(imgDir + "/bg.png");
    Canvas canvas(stripWidth, stripHeight);
    canvas.fill([&](Vec p) {
        const sf::Color c =
            field.getPixel(static_cast<unsigned>(p.x) + 300, static_cast<unsigned>(p.y) + 280);
        return rgba(c.r, c.g, c.b);
    });
    float slotLeft = 0.f;
    for (const Item& item : items) {
        // The centre is taken before slotLeft moves on: 59 for the first slot, 177 for the second,
        // 1028 for the boss.
        const float centreX = slotLeft + static_cast<float>(item.slotWidth) / 2.f;
        slotLeft += static_cast<float>(item.slotWidth);
        // All pictures stand on the same line, y = 168, whatever their height.
        place(canvas, load(imgDir + "/" + item.file), item.shrink, centreX, pictureHeight + 8);
        for (const auto& [text, size, y] : {std::tuple{item.name, 15u, pictureHeight + 26.f},
                                            std::tuple{item.worth, 13u, pictureHeight + 46.f}}) {
            // Six pixels are kept free, so a 118-pixel slot takes text up to 112 wide.
            if (font.width(text, size) > static_cast<float>(item.slotWidth) - 6.f) {
                std::cerr << "make_assets: legend text \"" << text << "\" is too wide\n";
                std::exit(1);
            }
            font.drawCentred(canvas, text, size, {centreX, y}, rgba(235, 240, 240),
                             rgba(0, 0, 0, 0.8f));
        }
    }
    canvas.save(path);
}
