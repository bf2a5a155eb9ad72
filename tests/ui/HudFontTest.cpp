// The game's font against the places the HUD gives its texts: measured with the font itself, as
// the game lays the texts out.
#include "assets/GameAssets.hpp"
#include "ui/HudTexts.hpp"
#include "world/FieldSize.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

class HudFontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(font.loadFromFile(std::string(ZYMORA_ROOT) + "/" + fontFile));
        hud = makeHudTexts(font);
    }

    // The area a text covers on screen once its string is set.
    static sf::FloatRect shown(sf::Text text, const std::string& string) {
        text.setString(string);
        return text.getGlobalBounds();
    }

    sf::Font font;
    HudTexts hud;
};

TEST_F(HudFontTest, TheScoreStaysInsideTheWindowUpToSixDigits) {
    // "Score: 999999" comes after about four and a half hours of play.
    for (const char* score : {"Score: 0", "Score: 10000", "Score: 999999"}) {
        const sf::FloatRect area = shown(hud.score, score);
        EXPECT_LE(area.left + area.width, static_cast<float>(fieldWidth)) << score;
    }
}

TEST_F(HudFontTest, TheAtpStaysReadableAndInsideItsCorner) {
    const sf::FloatRect area = shown(hud.atp, "ATP: -99999");
    EXPECT_GE(area.left, 10.0f);
    EXPECT_LE(area.top + area.height, static_cast<float>(fieldHeight));
    EXPECT_LE(area.left + area.width, 200.0f) << "it keeps to the bottom-left corner";
    // Digits of a text at size 20 stand at least 13 pixels tall.
    EXPECT_GE(shown(hud.atp, "0123456789").height, 13.0f);
}

TEST_F(HudFontTest, TheSmallTextsStayLegible) {
    // A cell's label sits at its centre: three digits with a sign keep within the cell's half.
    sf::Text label("-99", font, lifeLabelSize);
    EXPECT_LE(label.getLocalBounds().left + label.getLocalBounds().width, 34.0f);
    label.setString("0123456789");
    EXPECT_GE(label.getLocalBounds().height, 8.0f) << "digits of a label";
    EXPECT_GE(shown(hud.cost, "cost 0123456789").height, 7.0f) << "digits of the price";
    // Each digit keeps a gap from the next at the price's small size: no two run together.
    sf::Text price = hud.cost;
    price.setString("cost 888");
    for (std::size_t i = 5; i + 1 < 8; ++i) {
        EXPECT_GT(price.findCharacterPos(i + 1).x - price.findCharacterPos(i).x, 4.0f);
    }
}

} // namespace
