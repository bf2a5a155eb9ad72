/*
 * Plays games to their end and checks the image shown, the score texts over it and the best score
 * kept on disk. The world's flags, score and ATP are set directly, a frame is run, and then the
 * texts, the captured pixels or the files are read. Losing keeps the score in the very frame that
 * loses, whereas a won game plays on and its score is kept when it finishes. Tests of the best
 * score first write the file a new game is to find, then start a game of their own beside the
 * fixture's.
 */
#include "storage/XdgFolders.hpp"
#include "support/Files.hpp"
#include "support/GameFixture.hpp"
#include "support/GameUnderTest.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

class EndScreensTest : public LiveGame {
  protected:
    void SetUp() override {
        LiveGame::SetUp();
        holdRespawns();
    }

    // A pixel that the image covers fully, so the frame must show it unchanged.
    static sf::Vector2u opaquePixelOf(const sf::Image& image) {
        // The search covers only the lower right quarter, starting at the image's middle. If
        // nothing there is opaque, the test is marked failed and (0, 0) is returned so that the
        // caller can go on.
        for (unsigned y = image.getSize().y / 2; y < image.getSize().y; ++y) {
            for (unsigned x = image.getSize().x / 2; x < image.getSize().x; ++x) {
                if (image.getPixel(x, y).a == 255) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no opaque pixel";
        return {0, 0};
    }

    // Alpha is left out, so a difference in the captured frame's alpha alone does not fail a
    // match.
    static bool sameColour(sf::Color a, sf::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
};

TEST_F(EndScreensTest, TheEndImageCoversTheFrameAndLostWinsOverWon) {
    // The cases below hold references to these images, so they must be loaded first and outlive
    // the loop.
    sf::Image lost, won, field;
    ASSERT_TRUE(lost.loadFromFile("img/gameOver.png"));
    ASSERT_TRUE(won.loadFromFile("img/won.png"));
    ASSERT_TRUE(field.loadFromFile("img/bg.png"));
    // Either image drawn over the other would change the other's fully covered pixel, since
    // neither is fully transparent anywhere.
    const struct {
        bool gameOver, won;
        const sf::Image& shown;
        sf::Vector2u pixel;
    } cases[] = {
        {true, false, lost, opaquePixelOf(lost)},
        {false, true, won, opaquePixelOf(won)},
        {true, true, lost, opaquePixelOf(lost)},
        {false, false, field, {1300, 400}}, // bare field: no cell, nutrient, boss or text there
    };
    for (const auto& c : cases) {
        // Both flags are written for each case, so nothing carries over from the one before.
        world().lost = c.gameOver;
        world().won = c.won;
        runFrames(1);
        const sf::Color shot = lastFrame().getPixel(c.pixel.x, c.pixel.y);
        const sf::Color image = c.shown.getPixel(c.pixel.x, c.pixel.y);
        EXPECT_TRUE(sameColour(shot, image))
            << "lost " << c.gameOver << ", won " << c.won << ": shows " << std::hex
            << shot.toInteger() << " instead of " << image.toInteger();
    }
}

TEST_F(EndScreensTest, AMenuOpenWhenTheGameIsLostIsDrawnBeneathTheImageAndARightClickRestarts) {
    cellAt(200, 200);
    rightPress(234, 236);
    movePointer(284, 254); // lights the divide entry
    // The menu is opened first because a right click after the loss restarts the game.
    world().atp = 0.0;
    runFrames(1);
    ASSERT_TRUE(world().lost);
    ASSERT_TRUE(world().menu.open);
    const sf::Image withMenu = lastFrame();

    // Drawn beneath the game-over image: the frame differs where the menu stands.
    world().menu.open = false;
    runFrames(1);
    const sf::Image without = lastFrame();
    // The grid takes 850 samples, 25 rows of 34. Asking for over 300 leaves little room for a few
    // moving things in the world to pass for the menu.
    int differing = 0;
    for (unsigned y = 236; y < 236 + 74; y += 3) {
        for (unsigned x = 234; x < 234 + 100; x += 3) {
            differing += withMenu.getPixel(x, y) != without.getPixel(x, y);
        }
    }
    EXPECT_GT(differing, 300);

    rightPress(234, 236); // restarts rather than reopening
    EXPECT_FALSE(game.desktop().window().isOpen());
    // Nothing may be left waiting for the world: the click is taken as a restart and not also as a
    // command.
    EXPECT_TRUE(game.steps().pending().empty());
    game.frame(frameMs);
    EXPECT_EQ(game.finish(), Outcome::Restart);
}

TEST_F(EndScreensTest, ASwarmOfTwentyWinsAndTheWonImageShowsOverAWorldThatPlaysOn) {
    // The loop ends at the win or after 400 frames, so a swarm that fails to win ends in the
    // assert with its figures instead of hanging.
    sendASwarmAtTheBoss(world());
    world().atp = 400.0;
    for (int frame = 0; frame < 400 && !world().won; ++frame) {
        game.frame(frameMs);
    }
    ASSERT_TRUE(world().won) << world().boss.touchingCells << " cells on the boss, life "
                             << world().boss.life << ", " << world().cells.size() << " cells";

    // The world runs on behind the image, and the image leaves it in view at the edges.
    const int score = world().score;
    runFrames(30);
    // Unlike after a loss, the score goes on rising after a win.
    EXPECT_GT(world().score, score);
    EXPECT_FALSE(world().lost);
    // The score below the image is the one counting on.
    EXPECT_EQ(game.screen().looks.hud.endScore.getString(),
              "Score: " + std::to_string(world().score));
    sf::Image won;
    ASSERT_TRUE(won.loadFromFile("img/won.png"));
    const sf::Image shot = lastFrame();
    const sf::Vector2u covered = opaquePixelOf(won);
    EXPECT_TRUE(
        sameColour(shot.getPixel(covered.x, covered.y), won.getPixel(covered.x, covered.y)));
    EXPECT_LT(won.getPixel(5, 5).a, 255) << "the world shows through at the edges";
    std::filesystem::create_directories(screenshotsDir());
    shot.saveToFile(screenshotsDir() + "/won.png");
}

} // namespace

namespace {

// The folder is dereferenced unchecked, so everything using this path needs gameDataFolder() to
// yield one.
std::string keptBestPath() {
    return *gameDataFolder() + "/best-score";
}

// With no value the file is left absent, which stands for a player without a best score; removing
// a file that is not there does no harm. The stream is a temporary, so the number is written out
// and closed before a game can read it.
void keepBestOnDisk(std::optional<int> best) {
    std::filesystem::remove(keptBestPath());
    if (best) {
        std::filesystem::create_directories(*gameDataFolder());
        std::ofstream(keptBestPath()) << *best << '\n';
    }
}

std::string keptBestOnDisk() {
    return readFile(keptBestPath());
}

// Pixels of the "New best!" gold below the end images' panel, under the score and the best.
int goldBelowThePanel(const sf::Image& frame) {
    // The cap on blue keeps white text out of the count.
    int gold = 0;
    for (unsigned y = 610; y < 660; ++y) {
        for (unsigned x = 503; x < 863; ++x) {
            const sf::Color c = frame.getPixel(x, y);
            gold += c.r > 200 && c.g > 170 && c.b < 120;
        }
    }
    return gold;
}

// White pixels of the large score just below the end images' panel.
int whiteScoreBelowThePanel(const sf::Image& frame) {
    // These rows end at 570, above those searched for gold, so the two counts share no pixels.
    int white = 0;
    for (unsigned y = 512; y < 570; ++y) {
        for (unsigned x = 503; x < 863; ++x) {
            const sf::Color c = frame.getPixel(x, y);
            white += c.r > 220 && c.g > 220 && c.b > 220;
        }
    }
    return white;
}

TEST_F(EndScreensTest, ALostPlayThroughKeepsItsScoreAndTheEndScreenShowsTheBest) {
    // All three score 2000, and only the kept value varies: nothing and 1500 give way to 2000,
    // while 3000 stands and earns no "New best!".
    const struct {
        const char* what;
        std::optional<int> keptBefore;
        int score;
        int best;
        bool newBest;
    } cases[] = {
        {"the first play-through", std::nullopt, 2000, 2000, true},
        {"a better one", 1500, 2000, 2000, true},
        {"a worse one", 3000, 2000, 3000, false},
    };
    for (const auto& c : cases) {
        keepBestOnDisk(c.keptBefore);
        Game lost{seeded(testSeed)};
        ASSERT_TRUE(lost.start());
        // A limit of 0 turns off the window's frame pacing, so the frames run without waiting.
        lost.desktop().window().setFramerateLimit(0);
        // Before the loss the best shown is what the file held, or none at all, whatever this game
        // goes on to score.
        EXPECT_EQ(lost.score().shown(lost.world()).best, c.keptBefore) << c.what;
        lost.world().score = c.score;
        lost.world().atp = 0.0;
        lost.frame(16);
        ASSERT_TRUE(lost.world().lost);
        // The frame that loses adds nothing: the score shown is the one kept.
        EXPECT_EQ(lost.screen().looks.hud.score.getString(), "Score: " + std::to_string(c.score))
            << c.what;
        const BestShown shown = lost.score().shown(lost.world());
        EXPECT_EQ(shown.best, std::optional<std::int32_t>(c.best)) << c.what;
        EXPECT_EQ(shown.newBest, c.newBest) << c.what;
        EXPECT_EQ(keptBestOnDisk(), std::to_string(c.best) + "\n") << c.what;
        EXPECT_EQ(lost.screen().looks.hud.best.getString(), "Best: " + std::to_string(c.best))
            << c.what;

        sf::Texture texture;
        // Copying a window needs a texture at least as large as it, hence the size of the field.
        texture.create(fieldWidth, fieldHeight);
        texture.update(lost.desktop().window());
        const sf::Image frame = texture.copyToImage();
        // Compares two truth values, so a worse score must also show no more than 50 gold pixels.
        EXPECT_EQ(goldBelowThePanel(frame) > 50, c.newBest) << c.what;
        // This play-through's score, large, above both.
        EXPECT_EQ(lost.screen().looks.hud.endScore.getString(), "Score: " + std::to_string(c.score))
            << c.what;
        EXPECT_GT(whiteScoreBelowThePanel(frame), 400) << c.what;
        if (c.newBest) {
            frame.saveToFile(screenshotsDir() + "/game-over-best.png");
        }
        // The world runs on behind the image, but the score stands as it was kept.
        for (int i = 0; i < 30; ++i) {
            lost.frame(16);
        }
        EXPECT_EQ(lost.world().score, c.score) << c.what;
        EXPECT_EQ(lost.screen().looks.hud.score.getString(), "Score: " + std::to_string(c.score))
            << c.what;
        lost.desktop().window().close();
        lost.finish();
        // Finishing must not write over what the loss kept: in the third case the file still says
        // 3000, although this game ended with 2000.
        EXPECT_EQ(keptBestOnDisk(), std::to_string(c.best) + "\n") << c.what;
    }
}

TEST_F(EndScreensTest, APlayThroughPlayedPartlyGentleCountsAmongTheGentleBests) {
    keepBestOnDisk(100);
    Game lost{seeded(testSeed)};
    ASSERT_TRUE(lost.start());
    lost.desktop().window().setFramerateLimit(0);
    // One step at gentle speed is enough to count the whole game as gentle, even though it ends at
    // normal. The score is set after both steps, so they cannot add to it.
    lost.world().step(16, {Command::setSpeed(GameSpeed::Gentle)});
    lost.world().step(16, {Command::setSpeed(GameSpeed::Normal)});
    lost.world().score = 50;
    lost.world().atp = 0.0;
    lost.frame(16);
    ASSERT_TRUE(lost.world().lost);
    EXPECT_EQ(readFile(*gameDataFolder() + "/best-score-gentle"), "50\n");
    EXPECT_EQ(keptBestOnDisk(), "100\n") << "normal's best is not this game's to beat";
    EXPECT_EQ(lost.screen().looks.hud.endSpeed.getString(), sf::String(L"Played at \u00bd speed"));
    // Among the normal bests, a score of 50 would have shown "Best: 100".
    EXPECT_EQ(lost.screen().looks.hud.best.getString(), "Best: 50");
}

TEST_F(EndScreensTest, APlayThroughClosedBeforeItIsLostKeepsItsScoreAsItStands) {
    keepBestOnDisk(100);
    Game closed{seeded(testSeed)};
    ASSERT_TRUE(closed.start());
    closed.world().score = 4321;
    closed.world().won = true;
    // A frame of 0 ms draws the won screen without letting time pass, so the score stays at 4321.
    closed.frame(0);
    EXPECT_EQ(closed.screen().looks.hud.best.getString(),
              "Best: 100"); // the won screen: the best so far
    closed.desktop().window().close();
    closed.finish();
    // The old best stood until here, as a won game can still score; finishing keeps the final 4321
    // over the 100.
    EXPECT_EQ(keptBestOnDisk(), "4321\n");
    EXPECT_TRUE(closed.score().kept());
}

} // namespace
