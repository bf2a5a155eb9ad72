/*
 * Checks that the sizes the game's rules need come from the image files alone, and that a folder
 * without them gives no shapes and one message.
 */
#include "assets/Shapes.hpp"

#include "assets/GameAssets.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Shapes, AreTheImagesSizesReadWithNoDisplayAndTheCellsOutline) {
    std::ostringstream errors;
    const std::optional<Shapes> shapes = loadShapes(ZYMORA_ROOT, errors);
    ASSERT_TRUE(shapes.has_value()) << errors.str();
    // Success must also be silent, since the caller's stream may be the player's terminal.
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(shapes->cell, sf::Vector2i(68, 73));
    EXPECT_EQ(shapes->boss, sf::Vector2i(296, 310));
    for (const sf::Vector2i nutrient :
         {shapes->glucose1, shapes->glucose2, shapes->glucose3, shapes->lipid1}) {
        EXPECT_GT(nutrient.x, 0);
        EXPECT_GT(nutrient.y, 0);
    }
    EXPECT_EQ(shapes->cellOutline.points, parseOutline(cellOutlineText).points);
}

TEST(Shapes, AFolderWithoutTheImagesGivesNoneAndSaysWhichInOneLine) {
    std::ostringstream errors;
    EXPECT_FALSE(loadShapes("/nonexistent", errors).has_value());
    // Only the first image looked for is named; the others are missing too, but the message stays
    // one line.
    EXPECT_EQ(errors.str(), "zymora: cannot find /nonexistent/img/cell1.png; start the game with "
                            "its launcher, zymora, or from the folder that holds img/, font/ and "
                            "song/\n");
}

} // namespace
