/*
 * Turns outline text into polygon points by splitting twice, into points and then into fields;
 * readInt gives a number for whatever a field holds, so no text is refused.
 */
#include "assets/Outline.hpp"

#include <climits>

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type pos = text.find(separator, start);
        if (pos == std::string::npos) {
            // After a trailing separator start equals the text's length, which substr accepts,
            // giving the empty last piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

namespace {

// The C locale's white space, which is what atoi skips.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int readInt(const std::string& field) {
    std::string::size_type i = 0;
    while (i < field.size() && isSpace(field[i])) {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        // Clamping after each digit keeps the next multiplication within long long, however many
        // digits follow. The limit is one past INT_MAX so that its negative is exactly INT_MIN; a
        // positive value is brought down to INT_MAX at the end.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<int>(value);
}

Outline parseOutline(const std::string& text) {
    Outline outline;
    // Since '-' separates points, no coordinate can be negative: "-5:3" gives the points (0, 0)
    // and (5, 3).
    for (const std::string& piece : split(text, '-')) {
        const std::vector<std::string> fields = split(piece, ':');
        // split returns at least one piece, so the first field exists even for an empty point.
        const int x = readInt(fields[0]);
        const int y = fields.size() > 1 ? readInt(fields[1]) : 0;
        outline.points.emplace_back(x, y);
    }
    return outline;
}
