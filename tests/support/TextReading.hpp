#pragma once

// Reading what a player reads off the screen, with Debian's tesseract standing in for the eye.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <optional>
#include <string>
#include <vector>

// What the reader made of a part of a shot, and the picture it read it from.
struct ReadText {
    std::string text;   // one line, blanks at its ends trimmed; "" when it read nothing
    sf::Image enlarged; // the part as the reader saw it: in grey, enlarged 4 times

    // Keeps the picture the reader saw beside the test's screenshots, as name.png, to look at
    // when a reading went wrong; its path.
    std::string keep(const std::string& name) const;
};

// How the reader takes what it reads: as a line of words, or as one word standing alone (a
// number on a plate): as a line too, and where that finds nothing, looked at again without
// looking for a line's layout, as an eye looks twice at a small word.
enum class Reading { Line, Word };

// Reads area of the shot (clipped to it) as one line of text, or one word: enlarged 4 times in
// grey, with no thresholding of its own, the way a text reader reads a screenshot a player takes.
ReadText readLine(const sf::Image& shot, sf::IntRect area, Reading as = Reading::Line);

// A part of a shot to read, and how.
struct TextPart {
    const sf::Image& shot;
    sf::IntRect area;
    Reading as = Reading::Line;
};

// Reads each part as readLine does, all in one run of the reader, which costs most of its time
// starting: what it made of each, in order.
std::vector<ReadText> readLines(const std::vector<TextPart>& parts);

// The whole number that follows label in text (after blanks), with its sign: "ATP: -26" gives
// -26 after "ATP:". Nothing when label is not there or no digits follow it.
std::optional<int> numberAfter(const std::string& text, const std::string& label);

// The whole number that text is, and nothing else but blanks and the marks a reader makes of the
// edges of what it reads ("| 93" is 93).
std::optional<int> numberIn(const std::string& text);
