#include "storage/XdgFolders.hpp"
#include "support/Files.hpp"
#include "support/WorldFixture.hpp"
#include "ui/Hud.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

class EndScreensTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        holdRespawns();
    }

    // A pixel that the image covers fully, so the frame must show it unchanged.
    static sf::Vector2u opaquePixelOf(const sf::Image& image) {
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

    static bool sameColour(sf::Color a, sf::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
};

TEST_F(EndScreensTest, TheGameIsLostWhenTheCellsLeaveNoAtpAboveZero) {
    const struct {
        double atp;
        int cells;
        bool lost;
    } cases[] = {
        {0.016, 1, true}, // one cell's 16 ms of upkeep leave exactly 0
        {0.0161, 1, false}, {0.0001, 0, false}, {0.0, 0, true}, {-5.0, 0, true},
    };
    for (const auto& c : cases) {
        Game fresh;
        ASSERT_TRUE(fresh.start());
        while (!fresh.cells.empty()) {
            removeCell(fresh, 0);
        }
        fresh.nutrients.clear();
        for (int i = 0; i < c.cells; ++i) {
            addCell(fresh, {100, 100}, 50);
        }
        fresh.atp = c.atp;
        fresh.frame(frameMs);
        EXPECT_EQ(fresh.gameOver, c.lost) << c.atp << " with " << c.cells << " cells";
    }
}

TEST_F(EndScreensTest, LostStaysLostWhateverTheAtpDoesLater) {
    game.atp = 0.0;
    runFrames(1);
    ASSERT_TRUE(game.gameOver);
    game.atp = 500.0;
    runFrames(1);
    EXPECT_TRUE(game.gameOver);
}

TEST_F(EndScreensTest, TheEndImageCoversTheFrameAndLostWinsOverWon) {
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
        game.gameOver = c.gameOver;
        game.won = c.won;
        runFrames(1);
        const sf::Color shot = lastFrame().getPixel(c.pixel.x, c.pixel.y);
        const sf::Color image = c.shown.getPixel(c.pixel.x, c.pixel.y);
        EXPECT_TRUE(sameColour(shot, image))
            << "lost " << c.gameOver << ", won " << c.won << ": shows " << std::hex
            << shot.toInteger() << " instead of " << image.toInteger();
    }
}

TEST_F(EndScreensTest, TheWorldAndTheMessagesGoOnBehindEitherImageAndOnlyAWonScoreGrows) {
    game.won = true;
    for (const bool lost : {false, true}) {
        game.gameOver = lost;
        cellAt(100, 100, 0.5);
        showNotEnoughAtp(game);
        const int score = game.score;
        runFrames(100);
        // Won, play goes on and so does the score; lost, the score is the play-through's result.
        EXPECT_EQ(game.score, lost ? score : score + 100) << "lost " << lost;
        EXPECT_TRUE(game.messages.empty()) << "lost " << lost;
        EXPECT_EQ(game.cells.size(), 2u) << "the expired cell has divided; lost " << lost;
        while (!game.cells.empty()) {
            removeCell(game, 0);
        }
    }
}

TEST_F(EndScreensTest, ASwarmOfTwentyWinsAndTheWonImageShowsOverAWorldThatPlaysOn) {
    // Twenty cells close in on the boss from all sides over a field of food.
    const NutrientKind kinds[] = {NutrientKind::Glucose1, NutrientKind::Glucose2,
                                  NutrientKind::Glucose3, NutrientKind::Lipid1};
    for (int i = 0; i < 40; ++i) {
        spawnNutrient(game, kinds[i % 4], 0);
    }
    const sf::Vector2f bossCentre(695.0f, 373.0f);
    for (int i = 0; i < 20; ++i) {
        const float angle = 0.1f + static_cast<float>(i) * 0.314159f;
        Cell& cell = cellAt(bossCentre.x + 330.0f * std::cos(angle) - 34.0f,
                            bossCentre.y + 300.0f * std::sin(angle) - 36.0f, 60.0 + i);
        cell.setTarget(static_cast<int>(bossCentre.x + 90.0f * std::cos(angle)),
                       static_cast<int>(bossCentre.y + 90.0f * std::sin(angle)));
    }
    game.atp = 400.0;
    for (int frame = 0; frame < 400 && !game.won; ++frame) {
        game.frame(frameMs);
    }
    ASSERT_TRUE(game.won) << game.boss->touchingCells << " cells on the boss, life "
                          << game.boss->life << ", " << game.cells.size() << " cells";
    EXPECT_EQ(game.boss->touchingCells, 20u);

    // The world runs on behind the image, and the image leaves it in view at the edges.
    const int score = game.score;
    runFrames(30);
    EXPECT_GT(game.score, score);
    EXPECT_FALSE(game.gameOver);
    sf::Image won;
    ASSERT_TRUE(won.loadFromFile("img/won.png"));
    const sf::Image shot = lastFrame();
    const sf::Vector2u covered = opaquePixelOf(won);
    EXPECT_TRUE(
        sameColour(shot.getPixel(covered.x, covered.y), won.getPixel(covered.x, covered.y)));
    EXPECT_LT(won.getPixel(5, 5).a, 255) << "the world shows through at the edges";
    std::filesystem::create_directories(ZYMORA_SCREENSHOTS);
    shot.saveToFile(std::string(ZYMORA_SCREENSHOTS) + "/won.png");
}

TEST_F(EndScreensTest, WonTakesEveryCommandAndLostOnlyTheRestart) {
    Cell& cell = cellAt(200, 200);
    game.won = true;
    leftPress(234, 236);
    EXPECT_TRUE(cell.selected);
    rightPress(234, 236);
    EXPECT_TRUE(game.inMenu);
    leftPress(234, 236);
    EXPECT_FALSE(game.inMenu);

    game.gameOver = true;
    cell.setSelected(false);
    leftPress(234, 236);
    EXPECT_FALSE(cell.selected);
    rightPress(234, 236);
    EXPECT_FALSE(game.inMenu) << "a right press over a cell restarts instead";
    EXPECT_FALSE(game.window.isOpen());
    game.frame(frameMs);
    EXPECT_TRUE(game.finish());
}

} // namespace

namespace {

std::string keptBestPath() {
    return *gameDataFolder() + "/best-score";
}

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

// Pixels of the "New best!" gold below the end images' panel.
int goldBelowThePanel(const sf::Image& frame) {
    int gold = 0;
    for (unsigned y = 545; y < 600; ++y) {
        for (unsigned x = 533; x < 833; ++x) {
            const sf::Color c = frame.getPixel(x, y);
            gold += c.r > 200 && c.g > 170 && c.b < 120;
        }
    }
    return gold;
}

TEST_F(EndScreensTest, ALostPlayThroughKeepsItsScoreAndTheEndScreenShowsTheBest) {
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
        Game lost;
        ASSERT_TRUE(lost.start());
        lost.window.setFramerateLimit(0);
        EXPECT_EQ(lost.bestScore, c.keptBefore) << c.what;
        lost.score = c.score;
        lost.atp = 0.0;
        lost.frame(16);
        ASSERT_TRUE(lost.gameOver);
        // The frame that loses adds nothing: the score shown is the one kept.
        EXPECT_EQ(lost.hud.score.getString(), "Score: " + std::to_string(c.score)) << c.what;
        EXPECT_EQ(lost.bestScore, std::optional<std::int32_t>(c.best)) << c.what;
        EXPECT_EQ(lost.newBest, c.newBest) << c.what;
        EXPECT_EQ(keptBestOnDisk(), std::to_string(c.best) + "\n") << c.what;
        EXPECT_EQ(lost.hud.best.getString(), "Best: " + std::to_string(c.best)) << c.what;

        sf::Texture texture;
        texture.create(fieldWidth, fieldHeight);
        texture.update(lost.window);
        const sf::Image frame = texture.copyToImage();
        EXPECT_EQ(goldBelowThePanel(frame) > 50, c.newBest) << c.what;
        if (c.newBest) {
            frame.saveToFile(std::string(ZYMORA_SCREENSHOTS) + "/game-over-best.png");
        }
        // The world runs on behind the image, but the score stands as it was kept.
        for (int i = 0; i < 30; ++i) {
            lost.frame(16);
        }
        EXPECT_EQ(lost.score, c.score) << c.what;
        EXPECT_EQ(lost.hud.score.getString(), "Score: " + std::to_string(c.score)) << c.what;
        lost.window.close();
        lost.finish();
        EXPECT_EQ(keptBestOnDisk(), std::to_string(c.best) + "\n") << c.what;
    }
}

TEST_F(EndScreensTest, APlayThroughClosedBeforeItIsLostKeepsItsScoreAsItStands) {
    keepBestOnDisk(100);
    Game closed;
    ASSERT_TRUE(closed.start());
    closed.score = 4321;
    closed.won = true;
    closed.frame(0);
    EXPECT_EQ(closed.hud.best.getString(), "Best: 100"); // the won screen: the best so far
    closed.window.close();
    closed.finish();
    EXPECT_EQ(keptBestOnDisk(), "4321\n");
    EXPECT_EQ(closed.bestScore, std::optional<std::int32_t>(4321));
}

} // namespace
