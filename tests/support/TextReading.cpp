#include "support/TextReading.hpp"

#include "support/Commands.hpp"
#include "support/Files.hpp"
#include "support/GameUnderTest.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

constexpr unsigned enlargement = 4;

// The shot's area in grey, each side enlarged, with bilinear steps between the samples: what an
// image viewer's zoom shows, with no edge of its own added.
sf::Image enlargedGrey(const sf::Image& shot, sf::IntRect area) {
    const int width = static_cast<int>(shot.getSize().x),
              height = static_cast<int>(shot.getSize().y);
    const int left = std::clamp(area.left, 0, width), top = std::clamp(area.top, 0, height);
    const int right = std::clamp(area.left + area.width, left, width);
    const int bottom = std::clamp(area.top + area.height, top, height);
    const int w = right - left, h = bottom - top;
    sf::Image out;
    if (w == 0 || h == 0) {
        return out;
    }
    std::vector<float> grey(static_cast<std::size_t>(w * h));
    const sf::Uint8* pixels = shot.getPixelsPtr();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const sf::Uint8* p =
                pixels + (static_cast<std::size_t>(top + y) * width + left + x) * 4;
            grey[static_cast<std::size_t>(y * w + x)] =
                0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
        }
    }
    const unsigned W = static_cast<unsigned>(w) * enlargement,
                   H = static_cast<unsigned>(h) * enlargement;
    out.create(W, H);
    const auto at = [&](int x, int y) {
        return grey[static_cast<std::size_t>(std::clamp(y, 0, h - 1) * w +
                                             std::clamp(x, 0, w - 1))];
    };
    for (unsigned Y = 0; Y < H; ++Y) {
        const float fy = (static_cast<float>(Y) + 0.5f) / enlargement - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        for (unsigned X = 0; X < W; ++X) {
            const float fx = (static_cast<float>(X) + 0.5f) / enlargement - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            const float value = (at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx) * (1 - ty) +
                                (at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx) * ty;
            const auto v = static_cast<sf::Uint8>(std::lround(std::clamp(value, 0.f, 255.f)));
            out.setPixel(X, Y, {v, v, v});
        }
    }
    return out;
}

std::string trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    return text.substr(start);
}

} // namespace

std::string ReadText::keep(const std::string& name) const {
    std::filesystem::create_directories(screenshotsDir());
    const std::string path = screenshotsDir() + "/" + name + ".png";
    enlarged.saveToFile(path);
    return path;
}

ReadText readLine(const sf::Image& shot, sf::IntRect area, Reading as) {
    ReadText read;
    read.enlarged = enlargedGrey(shot, area);
    if (read.enlarged.getSize().x == 0) {
        return read;
    }
    const ScratchFile picture("read.png");
    read.enlarged.saveToFile(picture.path);
    // One line of text (page segmentation mode 7), or a raw line (13); on one thread: the tests
    // run side by side.
    const auto tesseract = [&](const char* mode) {
        return trimmed(commandOutput("OMP_THREAD_LIMIT=1 timeout 30 tesseract '" + picture.path +
                                     "' stdout --psm " + mode + " 2>/dev/null"));
    };
    read.text = tesseract("7");
    if (as == Reading::Word && read.text.find_first_of("0123456789") == std::string::npos) {
        read.text = tesseract("13");
    }
    return read;
}

std::optional<int> numberAfter(const std::string& text, const std::string& label) {
    const std::size_t found = text.find(label);
    if (found == std::string::npos) {
        return std::nullopt;
    }
    std::size_t at = text.find_first_not_of(' ', found + label.size());
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t end = text.find_first_not_of("0123456789", at + (text[at] == '-' ? 1 : 0));
    return numberIn(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
}

std::optional<int> numberIn(const std::string& text) {
    // A text's edges, where the part read ends on a plate or a stroke, come out as marks no
    // number has.
    std::string number = trimmed(text);
    const std::string edges = "|!.,'\"`\u00b0)(][_\u2014";
    while (!number.empty() && edges.find(number.back()) != std::string::npos) {
        number = trimmed(number.substr(0, number.size() - 1));
    }
    while (!number.empty() && edges.find(number.front()) != std::string::npos) {
        number = trimmed(number.substr(1));
    }
    if (number.empty() || number.size() > 9) {
        return std::nullopt;
    }
    std::size_t digits = number[0] == '-' ? 1 : 0;
    if (digits == number.size() ||
        !std::all_of(number.begin() + static_cast<std::ptrdiff_t>(digits), number.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(number);
}
