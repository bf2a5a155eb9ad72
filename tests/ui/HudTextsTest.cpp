#include "ui/HudTexts.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HudTexts, StartWithTheirSizesPlacesAndStrings) {
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(ZYMORA_ROOT "/font/trebuc.ttf"));
    const HudTexts hud = makeHudTexts(font);
    const struct {
        const char* name;
        const sf::Text& text;
        unsigned size;
        sf::Vector2f position;
        std::string string;
    } cases[] = {
        {"atp", hud.atp, 20, {10, 730}, ""},
        {"cost", hud.cost, 10, {0, 0}, ""},
        {"message", hud.message, 15, {0, 0}, "You don't have enough ATP !"},
        {"score", hud.score, 20, {1250, 10}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text.getCharacterSize(), c.size) << c.name;
        EXPECT_EQ(c.text.getPosition(), c.position) << c.name;
        EXPECT_EQ(c.text.getString().toAnsiString(), c.string) << c.name;
        EXPECT_EQ(c.text.getFillColor(), sf::Color::White) << c.name;
        EXPECT_EQ(c.text.getStyle(), sf::Text::Regular) << c.name;
        EXPECT_EQ(c.text.getFont(), &font) << c.name;
    }
}

} // namespace
