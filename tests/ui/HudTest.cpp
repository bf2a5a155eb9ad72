/*
 * Runs a live game frame by frame and checks what its HUD writes, where it stands and whether it
 * reaches the screen. The tests set the world's state directly or through clicks, run a frame,
 * then read the texts kept in the game's looks and often count bright pixels in the last picture.
 * A change shows only after a frame, so each check needs one first. Frames of 0 ms refresh the
 * texts without ageing cells, messages or score, which keeps the expected numbers exact.
 */
#include "support/GameFixture.hpp"
#include "ui/AtpWarning.hpp"
#include "ui/Guide.hpp"
#include "ui/HudTexts.hpp"
#include "ui/MenuPicture.hpp"
#include "ui/Way.hpp"
#include "world/Colony.hpp"
#include "world/FieldSize.hpp"

#include <algorithm>
#include <string>

namespace {

class HudTest : public LiveGame {
  protected:
    void SetUp() override {
        LiveGame::SetUp();
        // Without new nutrients turning up, the price, the gain and the pixels depend only on what
        // a test places itself.
        holdRespawns();
    }

    // Pixels of the last frame inside the area that are nearly white, as the texts are; or, with
    // anyBright, as bright as the texts of any colour are.
    int whitePixelsIn(const sf::IntRect& area, bool anyBright = false) {
        // The area has to lie inside the window, since sf::Image does not check the coordinates of
        // a pixel.
        const sf::Image shot = lastFrame();
        int white = 0;
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x) {
                const sf::Color c =
                    shot.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                // Red alone decides with anyBright, so a warning red counts as well as white.
                // Without it all three channels must pass 200, which leaves out coloured things
                // behind the text.
                white += anyBright ? c.r > 200 : c.r > 200 && c.g > 200 && c.b > 200;
            }
        }
        return white;
    }
};

TEST_F(HudTest, TheTextsReadTheAtpAndTheScoreGrowingByWholeTenMillisecondUnits) {
    runFrames(1, 0.0);
    EXPECT_EQ(game.screen().looks.hud.atp.getString(), "ATP: 100");
    EXPECT_EQ(game.screen().looks.hud.score.getString(), "Score: 0");
    EXPECT_GT(whitePixelsIn({10, 730, 90, 30}), 20);
    EXPECT_GT(whitePixelsIn({1250, 10, 100, 30}), 20);

    const struct {
        double frameTime;
        int score;
    } frames[] = {{16, 1}, {17, 2}, {9, 2}, {25, 4}, {0, 4}};
    // Each frame is cut to whole units by itself and the rest is dropped: 16 gives 1, 17 gives 1,
    // 9 gives none and 25 gives 2, in all 4. Carrying the rests over would give 6 from the 67 ms.
    for (const auto& f : frames) {
        runFrames(1, f.frameTime);
        EXPECT_EQ(world().score, f.score) << f.frameTime;
    }
    EXPECT_EQ(game.screen().looks.hud.score.getString(), "Score: 4");

    world().atp = -3.7;
    runFrames(1, 0.0);
    EXPECT_EQ(game.screen().looks.hud.atp.getString(), "ATP: -3");
}

// The label beside the pointer as the HUD writes it.
sf::String shownWay(double price, double gain) {
    // The label holds a middle dot in UTF-8. Decoding it explicitly matters because sf::String
    // reads a plain std::string by the locale, which would turn the dot into other characters.
    const std::string utf8 = wayLabel(price, gain);
    return sf::String::fromUtf8(utf8.begin(), utf8.end());
}

TEST_F(HudTest, ThePriceAndWhatTheWayBringsAreDrawnOnlyWhileACellIsSelected) {
    EXPECT_EQ(wayLabel(70.9, 30.0), "cost 70 \u00b7 +30");
    EXPECT_EQ(wayLabel(0.4, 0.0), "cost 0 \u00b7 +0");
    // Red where it costs more than it brings, in whole ATP as the label shows them.
    EXPECT_TRUE(costsMoreThanItBrings(30.9 + 1.0, 30.0));
    // Both sides are cut to whole ATP first: 30.9 counts as 30 and is not more than 30, while the
    // 31.9 above counts as 31 and is.
    EXPECT_FALSE(costsMoreThanItBrings(30.9, 30.0));
    EXPECT_FALSE(costsMoreThanItBrings(0.0, 0.0));

    Cell& cell = cellAt(100, 100);
    cell.setSelected(true);
    nutrientAt(NutrientKind::Glucose1, 150, 120); // in the way of every move below
    // The far pointer makes the way dearer than the 30 it brings, the near one does not, so the
    // two rows show both colours.
    const struct {
        sf::Vector2i pointer;
        bool dear;
    } moves[] = {{{700, 400}, true}, {{160, 140}, false}};
    for (const auto& m : moves) {
        movePointer(m.pointer.x, m.pointer.y);
        runFrames(1, 0.0);
        const double price = world().priceTag->price;
        const sf::Text& label = game.screen().looks.hud.cost;
        EXPECT_EQ(label.getString(), shownWay(price, 30.0)) << m.pointer.x;
        EXPECT_EQ(label.getCharacterSize(), costLabelSize);
        EXPECT_EQ(label.getFillColor() == sf::Color::White, !m.dear) << m.pointer.x;
        // Counts any bright pixel, as the label is not white in the dear case.
        EXPECT_GT(whitePixelsIn(sf::IntRect(label.getGlobalBounds()), true), 30) << m.pointer.x;
    }

    // The place is kept while the label still shows, so that the same pixels can be checked once
    // it has gone.
    const sf::IntRect shown(game.screen().looks.hud.cost.getGlobalBounds());
    cell.setSelected(false);
    world().menu.open = true; // an open menu does not bring it back
    runFrames(1, 0.0);
    EXPECT_EQ(whitePixelsIn(shown, true), 0);
}

TEST_F(HudTest, AMessageFollowsThePointerForFifteenHundredMilliseconds) {
    // A refused order: a selected cell sent farther than 100 ATP pays for.
    cellAt(100, 100).setSelected(true);
    movePointer(1300, 700);
    // The message is expected 20 above the click, at (500, 380), although the pointer was at
    // (1300, 700) before.
    leftPress(500, 400);
    runFrames(1, 0.0);
    ASSERT_EQ(game.screen().messages.shown.size(), 1u);
    EXPECT_EQ(game.screen().messages.shown[0].text.getString(), "You don't have enough ATP !");
    EXPECT_EQ(game.screen().messages.shown[0].remaining, 1500.0) << "a frame of 0 ms takes nothing";
    EXPECT_EQ(game.screen().messages.shown[0].text.getPosition(), sf::Vector2f(500, 380));
    EXPECT_GT(whitePixelsIn({500, 380, 150, 20}), 20);

    pointTo(-40, -30); // outside the window it still follows
    // The 92 frames take 1472 ms and leave 28, so the message is still there when its new place is
    // read.
    runFrames(92);
    ASSERT_EQ(game.screen().messages.shown.size(), 1u);
    EXPECT_EQ(game.screen().messages.shown[0].text.getPosition(), sf::Vector2f(-40, -50));
    runFrames(1); // the 93rd frame of 16 ms leaves 12
    ASSERT_EQ(game.screen().messages.shown.size(), 1u);
    EXPECT_EQ(game.screen().messages.shown[0].remaining, 12.0);
    // 12 less 16 is below zero, and only then does the message go.
    runFrames(1);
    EXPECT_TRUE(game.screen().messages.empty());
}

TEST_F(HudTest, MessagesRunningOutTogetherGoTogetherAndTheNextIsStillHandled) {
    pointTo(300, 300);
    // After one frame of 16 ms these stand at 0, -11, -0.1 and 84. The two to remove are
    // neighbours, which would trip a loop that skips an element after erasing one.
    for (double remaining : {16.0, 5.0, 15.9, 100.0}) {
        game.screen().messages.shown.emplace_back(game.screen().looks.hud.message, remaining);
    }
    runFrames(1);
    ASSERT_EQ(game.screen().messages.shown.size(), 2u);
    EXPECT_EQ(game.screen().messages.shown[0].remaining, 0.0) << "exactly 0 is still shown";
    EXPECT_EQ(game.screen().messages.shown[1].remaining, 84.0);
    EXPECT_EQ(game.screen().messages.shown[1].text.getPosition(), sf::Vector2f(300, 280));
}

// The caption as the menu shows it.
sf::String shownCaption(std::optional<double> life, bool twoDaughters) {
    const std::string utf8 = menuCaption(life, twoDaughters);
    return sf::String::fromUtf8(utf8.begin(), utf8.end());
}

TEST_F(HudTest, TheMenuSaysWhatADivisionGivesAndTheLifeItCoversBesideItWhereverItOpens) {
    // Life is cut toward zero, so 51.7 reads 51 and -0.2 reads 0 without a sign.
    EXPECT_EQ(menuCaption(51.7, true), "life 51 s \u00b7 two cells of 50\u201399 s");
    EXPECT_EQ(menuCaption(-0.2, false), "life 0 s \u00b7 one cell of 50\u201399 s");
    EXPECT_EQ(menuCaption(std::nullopt, true), "two cells of 50\u201399 s");
    // The guide's last page says the same.
    EXPECT_NE(std::string(guidePages.back().lines[3]).find(menuCaption(std::nullopt, true)),
              std::string::npos);

    // A cell at 300 leaves room for the caption on the right of the menu. At 1250 it would run out
    // of the window, so it has to change sides.
    const struct {
        float cellX;
        bool rightOfTheMenu;
    } cases[] = {{300.f, true}, {1250.f, false}};
    for (const auto& c : cases) {
        Cell& cell = cellAt(c.cellX, 300.f, 51.5);
        // The press lands 34 across and 36 down from the cell's corner, on the cell itself, which
        // opens its menu.
        rightPress(static_cast<int>(c.cellX) + 34, 336);
        runFrames(1, 0.0);
        ASSERT_TRUE(world().menu.open);
        const sf::Text& caption = game.screen().looks.hud.divides;
        EXPECT_EQ(caption.getString(), shownCaption(51.5, true));
        const sf::FloatRect words = caption.getGlobalBounds();
        const sf::IntRect entry = world().menu.divideArea();
        if (c.rightOfTheMenu) {
            EXPECT_GT(words.left, static_cast<float>(entry.left + entry.width)) << c.cellX;
        } else {
            EXPECT_LT(words.left + words.width, static_cast<float>(entry.left)) << c.cellX;
        }
        EXPECT_LE(words.left + words.width, static_cast<float>(fieldWidth)) << c.cellX;
        EXPECT_GT(words.top, static_cast<float>(entry.top)) << "level with the divide entry";
        EXPECT_LT(words.top + words.height, static_cast<float>(entry.top + entry.height));
        EXPECT_GT(whitePixelsIn(sf::IntRect(words)), 30) << c.cellX;
        // The menu's own words, on its plates.
        EXPECT_GT(whitePixelsIn(world().menu.removeArea()), 30) << "the unlit words are light";
        leftPress(5, 700); // closes the menu, performing nothing
        runFrames(1, 0.0);
        // The cell just added is the last one, and removing it leaves the next row with the same
        // colony size.
        removeCell(world(), world().cells.size() - 1);
        (void)cell;
    }

    // With the colony at its cap, only the parent's own place is free.
    while (colonySize(world()) < colonyCap) {
        // The cells may all share one corner, as only their number matters for the cap.
        cellAt(10.f, 10.f, 70.0);
    }
    rightPress(10 + 34, 10 + 36);
    runFrames(1, 0.0);
    EXPECT_EQ(game.screen().looks.hud.divides.getString(), shownCaption(70.0, false));
}

TEST_F(HudTest, BesideTheCounterTheColonysUpkeepASecond) {
    EXPECT_EQ(drainLabel(23), "\u221223/s");
    for (const int cells : {1, 7, 23}) {
        // The label follows the number of cells, so those of the round before must go first.
        emptyWorld(world());
        for (int i = 0; i < cells; ++i) {
            cellAt(100.f + 40.f * static_cast<float>(i), 100.f);
        }
        runFrames(1, 0.0);
        const std::string utf8 = drainLabel(static_cast<std::size_t>(cells));
        EXPECT_EQ(game.screen().looks.hud.drain.getString(),
                  sf::String::fromUtf8(utf8.begin(), utf8.end()));
        EXPECT_GT(game.screen().looks.hud.drain.getPosition().x,
                  game.screen().looks.hud.atp.getGlobalBounds().left +
                      game.screen().looks.hud.atp.getGlobalBounds().width)
            << "beside the counter, clear of it";
    }
}

TEST_F(HudTest, AfterALossTheCounterStandsAtTheLosingFramesAtpAsTheWorldRunsOn) {
    cellAt(100.f, 100.f);
    cellAt(300.f, 100.f);
    // Two frames are needed to lose: 0.05 less 0.032 leaves 0.018, and the second frame brings it
    // to -0.014, which the counter still writes as 0.
    world().atp = 0.05;
    runFrames(1, 16.0); // two cells' upkeep: 0.032, not yet
    ASSERT_FALSE(world().lost);
    runFrames(1, 16.0);
    ASSERT_TRUE(world().lost);
    const sf::String atLoss = game.screen().looks.hud.atp.getString();
    EXPECT_EQ(atLoss, "ATP: 0");
    for (int i = 0; i < 120; ++i) {
        runFrames(1, 16.0);
    }
    // 120 frames at 0.032 take 3.84 more, to about -3.85. A counter still following the world
    // would read -3 by now.
    EXPECT_LT(world().atp, -3.0) << "the world's ATP runs on behind the end screen";
    EXPECT_EQ(game.screen().looks.hud.atp.getString(), atLoss);
}

TEST_F(HudTest, TheAtpCounterWarnsInColourAndIsHeardOnceAsItFirstFallsBelowTen) {
    cellAt(300.f, 300.f); // its upkeep brings the ATP down
    // Looks at the latest sounds only: the count is back to 0 after further frames, so it has to
    // be read right after the frame in question.
    const auto heardLow = [&] {
        return std::count(game.audio().lastHeard().begin(), game.audio().lastHeard().end(),
                          Effect::LowAtp);
    };
    world().atp = 20.5;
    // One cell's upkeep of 0.016 leaves 20.484, still above the 20 where the colour changes.
    runFrames(1);
    EXPECT_EQ(game.screen().looks.hud.atp.getFillColor(), sf::Color::White);
    world().atp = 19.5;
    runFrames(1);
    EXPECT_EQ(game.screen().looks.hud.atp.getFillColor(), atpColour(AtpLevel::Low, 0.0));
    EXPECT_EQ(heardLow(), 0);
    world().atp = 10.005; // the next frame's upkeep takes it below 10
    runFrames(1);
    EXPECT_EQ(heardLow(), 1);
    EXPECT_EQ(atpLevelOf(world().atp), AtpLevel::Critical);
    const sf::Color first = game.screen().looks.hud.atp.getFillColor();
    runFrames(16); // a quarter of a second: half a pulse
    EXPECT_EQ(heardLow(), 0) << "once";
    EXPECT_NE(game.screen().looks.hud.atp.getFillColor(), first) << "it pulses";
    // Coming back above the limits arms the sound again; without this step the fall to 9 would
    // stay silent.
    world().atp = 25.0;
    runFrames(1);
    world().atp = 9.0;
    runFrames(1);
    EXPECT_EQ(heardLow(), 1) << "again, once ATP had come back";
}

} // namespace
