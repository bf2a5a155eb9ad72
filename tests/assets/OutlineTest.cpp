/*
 * Checks how a line of text becomes a list of points: cut into pieces at '-', each piece read as
 * x:y, each number read leniently. Malformed text is never an error at any step; it turns into
 * empty pieces and zeros, and the tables fix which.
 */
#include "assets/Outline.hpp"
#include "assets/GameAssets.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Points = std::vector<sf::Vector2i>;

// The number of pieces is the number of separators plus one, so even an empty text gives one
// piece. White space is kept for the number reader to skip.
TEST(Split, KeepsEveryPieceIncludingEmptyOnes) {
    const struct {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a--b", {"a", "", "b"}}, {"-a-", {"", "a", ""}}, {"", {""}},
        {"abc", {"abc"}},         {"-", {"", ""}},        {" a - b ", {" a ", " b "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.text, '-'), c.pieces) << '"' << c.text << '"';
    }
}

TEST(ReadInt, ReadsFieldsTheWayAtoiDoes) {
    const struct {
        std::string field;
        int value;
    } cases[] = {
        {"7", 7},
        {" 7", 7},
        {"7 ", 7},
        {"7a", 7},
        {"", 0},
        {"x", 0},
        {"+5", 5},
        {"-3", -3},
        {"\t\n 12", 12},
        {"- 5", 0},
        {"007", 7},
        {"1 2", 1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        // Where atoi's result is undefined, the value saturates.
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readInt(c.field), c.value) << '"' << c.field << '"';
    }
}

TEST(ParseOutline, TheCellOutlineHasItsElevenPointsInOrder) {
    const Points expected{{23, 4},  {41, 1},  {59, 14}, {67, 31}, {65, 50}, {51, 67},
                          {33, 72}, {15, 67}, {4, 55},  {0, 37},  {7, 15}};
    EXPECT_EQ(parseOutline(cellOutlineText).points, expected);
}

// A gap in the text becomes the point (0, 0) and is not dropped, so "1:2--3:4" gives three points.
// As '-' separates points, "5-7:8" is two points and not a negative number.
TEST(ParseOutline, OnePointPerPieceWhateverThePieceHolds) {
    const struct {
        std::string text;
        Points points;
    } cases[] = {
        {"3:4:9-10: 2", {{3, 4}, {10, 2}}}, // extra fields ignored, white space skipped
        {"1:2", {{1, 2}}},
        {"5-7:8", {{5, 0}, {7, 8}}}, // no ':' reads as (x, 0)
        {"", {{0, 0}}},
        {"1:2-", {{1, 2}, {0, 0}}}, // a trailing '-' gives an empty piece
        {"1:2--3:4", {{1, 2}, {0, 0}, {3, 4}}},
        {"x:y", {{0, 0}}},
        {":9", {{0, 9}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseOutline(c.text).points, c.points) << '"' << c.text << '"';
    }
}

} // namespace
