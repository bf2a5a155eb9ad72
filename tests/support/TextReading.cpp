#include "support/TextReading.hpp"

#include "support/Commands.hpp"
#include "support/Files.hpp"
#include "support/GameUnderTest.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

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

// What the reader made of each picture it has read, by the picture and the mode: a test that
// waits for a text looks at the same pixels many times over before they change, and reading
// costs a start of the reader each time.
std::map<std::pair<std::uint64_t, std::string>, std::string>& textsRead() {
    static std::map<std::pair<std::uint64_t, std::string>, std::string> read;
    return read;
}

// FNV-1a over the picture's size and pixels.
std::uint64_t pictureKey(const sf::Image& picture) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto add = [&](std::uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (const unsigned side : {picture.getSize().x, picture.getSize().y}) {
        for (int shift = 0; shift < 32; shift += 8) {
            add(static_cast<std::uint8_t>(side >> shift));
        }
    }
    const std::size_t bytes = std::size_t{picture.getSize().x} * picture.getSize().y * 4;
    const sf::Uint8* pixels = picture.getPixelsPtr();
    for (std::size_t i = 0; i < bytes; ++i) {
        add(pixels[i]);
    }
    return hash;
}

// Reads the enlarged pictures of read at the indices given, each as a page, in one run of tesseract
// (on one thread: the tests run side by side), with the page segmentation mode given; those it has
// read before, as it read them then. It puts a form feed between pages, an empty page's text
// included; where it gives another count of pages, each is read in a run of its own.
void readPages(std::vector<ReadText>& read, const std::vector<std::size_t>& indices,
               const std::string& mode) {
    std::vector<std::size_t> pages;
    std::vector<std::pair<std::uint64_t, std::string>> keys;
    for (const std::size_t i : indices) {
        const auto key = std::make_pair(pictureKey(read[i].enlarged), mode);
        const auto known = textsRead().find(key);
        if (known != textsRead().end()) {
            read[i].text = known->second;
        } else {
            pages.push_back(i);
            keys.push_back(key);
        }
    }
    if (pages.empty()) {
        return;
    }
    std::vector<std::unique_ptr<ScratchFile>> pictures;
    const ScratchFile list("read-list.txt");
    std::ofstream listed(list.path);
    for (const std::size_t i : pages) {
        pictures.push_back(
            std::make_unique<ScratchFile>("read-" + std::to_string(pictures.size()) + ".png"));
        read[i].enlarged.saveToFile(pictures.back()->path);
        listed << pictures.back()->path << '\n';
    }
    listed.close();
    // A run that failed reads nothing, and is not remembered: the next look reads again.
    bool failed = false;
    const auto tesseract = [&](const std::string& input) {
        const Ran ran =
            runCommand("OMP_THREAD_LIMIT=1 tesseract '" + input + "' stdout --psm " + mode, 60);
        failed = failed || ran.status != 0;
        return ran.status == 0 ? ran.output : std::string();
    };
    std::vector<std::string> texts;
    const std::string output =
        pages.size() == 1 ? tesseract(pictures[0]->path) : tesseract(list.path);
    for (std::size_t start = 0;;) {
        const std::size_t feed = output.find('\f', start);
        texts.push_back(trimmed(output.substr(start, feed - start)));
        if (feed == std::string::npos) {
            break;
        }
        start = feed + 1;
    }
    if (pages.size() > 1 && texts.size() != pages.size()) {
        texts.clear();
        for (const auto& picture : pictures) {
            texts.push_back(trimmed(tesseract(picture->path)));
        }
    }
    texts.resize(pages.size());
    for (std::size_t k = 0; k < pages.size(); ++k) {
        read[pages[k]].text = texts[k];
        if (!failed) {
            textsRead()[keys[k]] = texts[k];
        }
    }
}

} // namespace

std::string ReadText::keep(const std::string& name) const {
    std::filesystem::create_directories(screenshotsDir());
    const std::string path = screenshotsDir() + "/" + name + ".png";
    enlarged.saveToFile(path);
    return path;
}

ReadText readLine(const sf::Image& shot, sf::IntRect area, Reading as) {
    return readLines({{shot, area, as}}).front();
}

std::vector<ReadText> readLines(const std::vector<TextPart>& parts) {
    std::vector<ReadText> read(parts.size());
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        read[i].enlarged = enlargedGrey(parts[i].shot, parts[i].area);
        if (read[i].enlarged.getSize().x > 0) {
            lines.push_back(i);
        }
    }
    // One line of text (page segmentation mode 7); a word standing alone that reads as no number,
    // again as a raw line (13).
    readPages(read, lines, "7");
    std::vector<std::size_t> wordsAgain;
    for (const std::size_t i : lines) {
        if (parts[i].as == Reading::Word &&
            read[i].text.find_first_of("0123456789") == std::string::npos) {
            wordsAgain.push_back(i);
        }
    }
    readPages(read, wordsAgain, "13");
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
