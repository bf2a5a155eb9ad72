/*
 * Turns a window's size and state into one line of text and back, and passes that line to and from
 * the settings storage. Loading gives readSetting a callback that parses the text and returns the
 * problem, which a good line leaves untouched. Writing and parsing share stateWords, so a state is
 * spelt the same both ways.
 */
#include "window/KeptWindow.hpp"

#include "storage/KeptSetting.hpp"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<WindowState, const char*>, 3> stateWords{{
    {WindowState::Normal, "normal"},
    {WindowState::Maximised, "maximised"},
    {WindowState::Fullscreen, "fullscreen"},
}};

// The line with room to spare: anything much larger is not ours.
constexpr std::size_t largestFileBytes = 64;

// The side at the front of text, up to the character that ends it; nothing for anything but
// 1 to 5 digits of a value from 1 to largestKeptSide.
std::optional<unsigned> sideAt(const std::string& text, std::size_t& at, char ends) {
    const std::size_t end = text.find(ends, at);
    // Five digits at most keep value at 99999 or below, so the sum cannot overflow before the
    // range check.
    if (end == std::string::npos || end == at || end - at > 5) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (std::size_t i = at; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    // Leaves at on the next part: in "1366x768 normal" it goes from 0 to 5, then to 9.
    at = end + 1;
    if (value < 1 || value > largestKeptSide) {
        return std::nullopt;
    }
    return value;
}
} // namespace

std::string keptWindowText(const KeptWindow& window) {
    std::string state = "normal";
    for (const auto& [each, word] : stateWords) {
        if (each == window.state) {
            state = word;
        }
    }
    return std::to_string(window.size.x) + "x" + std::to_string(window.size.y) + " " + state;
}

std::optional<KeptWindow> parseKeptWindow(const std::string& text, std::string& problem) {
    std::string line = text;
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    std::size_t at = 0;
    const std::optional<unsigned> width = sideAt(line, at, 'x');
    // Only a good width leaves at on the height's first digit, so without one the height is not
    // tried.
    const std::optional<unsigned> height = width ? sideAt(line, at, ' ') : std::nullopt;
    if (!width || !height) {
        problem = "not a size from 1x1 to " + std::to_string(largestKeptSide) + "x" +
                  std::to_string(largestKeptSide) + " followed by a state";
        return std::nullopt;
    }
    for (const auto& [state, word] : stateWords) {
        // Compares all that is left of the line, so a word with anything after it, even a space,
        // is refused.
        if (line.compare(at, std::string::npos, word) == 0) {
            return KeptWindow{{*width, *height}, state};
        }
    }
    problem = "the state is not one of normal, maximised and fullscreen";
    return std::nullopt;
}

std::optional<KeptWindow> loadKeptWindow(std::ostream& errors) {
    std::optional<KeptWindow> kept;
    readSetting(
        keptWindowFileName, "the window's size", largestFileBytes,
        [&](const std::string& text) {
            std::string problem;
            // Set through the reference, kept outlives the callback; it stays empty if parsing
            // fails.
            kept = parseKeptWindow(text, problem);
            return problem;
        },
        errors);
    return kept;
}

void keepWindow(const KeptWindow& window, std::ostream& errors) {
    keepSetting(keptWindowFileName, "the window's size", keptWindowText(window) + "\n", errors);
}
