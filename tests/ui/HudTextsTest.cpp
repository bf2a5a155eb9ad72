/*
 * Checks the HUD's texts without a game: how makeHudTexts() sets them up, and how the label
 * functions turn amounts into words. The labels are pure functions of their number, so they are
 * tried directly with values that play would hardly reach.
 */
#include "ui/HudTexts.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HudTexts, StartWithTheirSizesPlacesAndStrings) {
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(ZYMORA_ROOT "/font/trebuc.ttf"));
    const HudTexts hud = makeHudTexts(font);
    const struct {
        const char* name;
        // A reference, so the rows look at the texts inside hud itself, which has to outlive them.
        const sf::Text& text;
        unsigned size;
        sf::Vector2f position;
        std::string string;
        sf::Uint32 style;
    } cases[] = {
        {"atp", hud.atp, 20, {10, 730}, "", sf::Text::Regular},
        {"cost", hud.cost, 18, {0, 0}, "", sf::Text::Bold},
        {"message", hud.message, 15, {0, 0}, "You don't have enough ATP !", sf::Text::Regular},
        {"score", hud.score, 20, {1250, 10}, "", sf::Text::Regular},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text.getCharacterSize(), c.size) << c.name;
        EXPECT_EQ(c.text.getPosition(), c.position) << c.name;
        EXPECT_EQ(c.text.getString().toAnsiString(), c.string) << c.name;
        EXPECT_EQ(c.text.getFillColor(), sf::Color::White) << c.name;
        EXPECT_EQ(c.text.getStyle(), c.style) << c.name;
        // Compares addresses: an sf::Text points to its font instead of copying it, so the font
        // must live as long as the texts.
        EXPECT_EQ(c.text.getFont(), &font) << c.name;
    }
}

// Truncation and rounding part at 12.9, which reads 12 and not 13. At -0.5 the result is a plain 0
// with no minus sign.
TEST(HudTexts, NumbersAreTruncatedTowardZeroAndPlainlyWritten) {
    const struct {
        double amount;
        const char* atp;
        const char* cost;
    } cases[] = {
        {100.0, "ATP: 100", "cost 100"},
        {12.9, "ATP: 12", "cost 12"},
        {37.9, "ATP: 37", "cost 37"},
        {0.4, "ATP: 0", "cost 0"},
        {-0.5, "ATP: 0", "cost 0"},
        {-3.7, "ATP: -3", "cost -3"},
        {1234567.0, "ATP: 1234567", "cost 1234567"},
        // Far beyond any play, still a number rather than undefined behaviour.
        {1e300, "ATP: 9000000000000000000", "cost 9000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(atpLabel(c.amount), c.atp) << c.amount;
        EXPECT_EQ(costLabel(c.amount), c.cost) << c.amount;
    }
    EXPECT_EQ(scoreLabel(0), "Score: 0");
    EXPECT_EQ(scoreLabel(-12), "Score: -12");
    // The largest 32-bit int is written in full.
    EXPECT_EQ(scoreLabel(2147483647), "Score: 2147483647");
}

TEST(HudTexts, TheLifeLabelShowsWholeSecondsTruncatedTowardZero) {
    const struct {
        double life;
        const char* label;
    } cases[] = {{99.0, "99"}, {49.98, "49"}, {0.7, "0"}, {0.0, "0"}, {-0.01, "0"}, {-1.5, "-1"}};
    // 49.98 reads 49, and a life just below zero, -0.01, reads 0, so a minus sign first appears at
    // -1.
    for (const auto& row : cases) {
        EXPECT_EQ(lifeLabel(row.life), row.label) << row.life;
    }
}

} // namespace
