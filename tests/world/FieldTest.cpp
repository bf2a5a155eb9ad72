#include "assets/HitTests.hpp"
#include "support/WorldFixture.hpp"

#include <algorithm>
#include <vector>

namespace {

// The placement rule, replayed independently of the game from the same seed.
struct ExpectedSpot {
    NutrientKind kind;
    sf::Vector2f position;
};

std::vector<ExpectedSpot> replaySetUpDraws(unsigned seed, const Game& game, sf::Vector2f& cell,
                                           int& life) {
    std::srand(seed);
    std::vector<ExpectedSpot> spots;
    const auto place = [&](NutrientKind kind, int offset) {
        const sf::Vector2u size = textureOf(*game.registry, textureKeyOf(kind)).getSize();
        const int rows = 768 - static_cast<int>(size.y) + 1;
        const int columns = 1366 - static_cast<int>(size.x) + 1;
        for (;;) {
            const int y = std::max(std::rand() % rows + offset, 0);
            const int x = std::rand() % columns;
            offset = 0;
            const sf::FloatRect rect(static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(size.x), static_cast<float>(size.y));
            if (!rectsOverlap(rect, {547, 218, 296, 310})) {
                spots.push_back({kind, {rect.left, rect.top}});
                return;
            }
        }
    };
    for (int i = 0; i < 10; ++i) {
        place(NutrientKind::Glucose1, 0);
    }
    for (int i = 0; i < 5; ++i) {
        place(NutrientKind::Glucose2, 0);
    }
    place(NutrientKind::Glucose3, -200);
    place(NutrientKind::Lipid1, 0);
    const int y = std::rand() % (768 - 73 + 1);
    const int x = std::rand() % (1366 - 68 + 1);
    cell = {static_cast<float>(x), static_cast<float>(y)};
    life = std::rand() % 50 + 50;
    return spots;
}

// Finds a seed whose set-up draws the glucose3's first candidate above the top edge, where it is
// held at the edge.
unsigned seedWithGlucose3AtTheTopEdge(const Game& game) {
    for (unsigned seed = 1;; ++seed) {
        sf::Vector2f cell;
        int life = 0;
        if (replaySetUpDraws(seed, game, cell, life)[15].position.y == 0) {
            return seed;
        }
    }
}

// Whether the sprite's picture lies wholly inside the 1366 by 768 field.
bool insideTheField(const sf::Sprite& sprite) {
    const sf::FloatRect area = spriteRect(sprite);
    return area.left >= 0 && area.top >= 0 && area.left + area.width <= 1366 &&
           area.top + area.height <= 768;
}

TEST_F(WorldTest, TheSetUpPlacesBossNutrientsAndCellInTheOrderOfItsDraws) {
    const unsigned seed = seedWithGlucose3AtTheTopEdge(game);
    Game fresh;
    std::srand(seed);
    ASSERT_TRUE(fresh.start());

    sf::Vector2f cellCorner;
    int life = 0;
    const std::vector<ExpectedSpot> spots = replaySetUpDraws(seed, fresh, cellCorner, life);
    ASSERT_NE(fresh.boss, nullptr);
    EXPECT_EQ(fresh.boss->getSprite().getPosition(), sf::Vector2f(547, 218));
    EXPECT_EQ(fresh.boss->lifeSprite.getPosition(), sf::Vector2f(643, 444));
    EXPECT_EQ(fresh.boss->cellsNeeded, 20u);
    EXPECT_EQ(fresh.bossRect, sf::FloatRect(547, 218, 296, 310));

    ASSERT_EQ(fresh.nutrients.size(), 17u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Nutrient& nutrient = *fresh.nutrients[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(nutrient.sprite.getTexture(),
                  &textureOf(*fresh.registry, textureKeyOf(spots[i].kind)));
        EXPECT_EQ(nutrient.sprite.getPosition(), spots[i].position);
        EXPECT_FALSE(rectsOverlap(spriteRect(nutrient.sprite), fresh.bossRect));
    }
    EXPECT_EQ(fresh.nutrients[15]->sprite.getPosition().y, 0.0f); // held at the top edge

    ASSERT_EQ(fresh.cells.size(), 1u);
    const Cell& cell = *fresh.cells[0];
    EXPECT_EQ(cell.getPosition(), cellCorner);
    EXPECT_EQ(cell.life, life);
    EXPECT_EQ(cell.sprite.getTexture(), &textureOf(*fresh.registry, key::cell1));
    EXPECT_EQ(cell.selectedTexture, &textureOf(*fresh.registry, key::cellSelected));
    EXPECT_FALSE(cell.selected);
    fresh.window.close();
    fresh.finish();
}

TEST_F(WorldTest, NoNutrientIsEverPlacedOverTheBossNorOutsideTheField) {
    for (int i = 0; i < 2000; ++i) {
        spawnNutrient(game, static_cast<NutrientKind>(i % 4), i % 3 == 0 ? -200 : 0);
    }
    for (const auto& nutrient : game.nutrients) {
        ASSERT_FALSE(rectsOverlap(spriteRect(nutrient->sprite), game.bossRect))
            << nutrient->sprite.getPosition().x << "," << nutrient->sprite.getPosition().y;
        ASSERT_TRUE(insideTheField(nutrient->sprite))
            << nutrient->sprite.getPosition().x << "," << nutrient->sprite.getPosition().y;
    }
}

TEST_F(WorldTest, OverManySeedsTheSetUpPutsTheFirstCellAndEveryNutrientInView) {
    int cornersNearAnEdge = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        std::srand(seed);
        game.nutrients.clear();
        while (!game.cells.empty()) {
            removeCell(game, 0);
        }
        placeInitialNutrients(game);
        placeFirstCell(game);
        for (const auto& nutrient : game.nutrients) {
            ASSERT_TRUE(insideTheField(nutrient->sprite)) << "seed " << seed;
        }
        ASSERT_TRUE(insideTheField(game.cells[0]->sprite)) << "seed " << seed;
        const sf::Vector2f cell = game.cells[0]->getPosition();
        cornersNearAnEdge += cell.x + 68 > 1366 - 20 || cell.y + 73 > 768 - 20;
    }
    // The whole field is still used: cells end up near the far edges too.
    EXPECT_GT(cornersNearAnEdge, 5);
}

TEST_F(WorldTest, RespawnsComeOncePerPeriodAndDropWhatLiesBelowZero) {
    const auto kindsOf = [&] {
        std::vector<const sf::Texture*> kinds;
        for (const auto& nutrient : game.nutrients) {
            kinds.push_back(nutrient->sprite.getTexture());
        }
        return kinds;
    };
    const sf::Texture* glucose1 = &textureOf(*game.registry, key::glucose1);
    const sf::Texture* glucose2 = &textureOf(*game.registry, key::glucose2);
    const sf::Texture* lipid1 = &textureOf(*game.registry, key::lipid1);

    // One long frame spawns each due kind once, in kind order; glucose3 is not due yet.
    respawnNutrients(game, 7000.0);
    EXPECT_EQ(kindsOf(), (std::vector<const sf::Texture*>{glucose1, glucose2, lipid1}));
    EXPECT_EQ(game.glucose1Countdown, 3000.0);
    EXPECT_EQ(game.glucose2Countdown, 6000.0);
    EXPECT_EQ(game.glucose3Countdown, 2000.0);
    EXPECT_EQ(game.lipid1Countdown, 6000.0);

    // A countdown that lands exactly on zero spawns in that frame.
    game.nutrients.clear();
    respawnNutrients(game, 2000.0);
    ASSERT_EQ(game.nutrients.size(), 1u);
    EXPECT_EQ(game.nutrients[0]->sprite.getTexture(), &textureOf(*game.registry, key::glucose3));
    EXPECT_EQ(game.glucose3Countdown, 9000.0);
}

TEST_F(WorldTest, TheFirstGlucose1ComesInTheFrameWhereTheFrameTimesReach3000) {
    game.glucose2Countdown = game.glucose3Countdown = game.lipid1Countdown = 1e12;
    game.glucose1Countdown = game.glucose1Period;
    double total = 0.0;
    game.frame(0.0);
    while (game.nutrients.empty()) {
        game.frame(frameMs);
        total += frameMs;
        ASSERT_LE(total, 3100.0);
    }
    EXPECT_EQ(total, 3008.0); // 188 frames of 16 ms: the first total at or past 3000
    EXPECT_EQ(game.glucose1Countdown, 3000.0);
}

TEST_F(WorldTest, ADigestedLipidBreaksIntoSixGlucose2AtItsCornerAndFreesItsCells) {
    holdRespawns();
    nutrientAt(NutrientKind::Glucose1, 10, 10);
    Nutrient& first = nutrientAt(NutrientKind::Lipid1, 200, 600);
    nutrientAt(NutrientKind::Glucose3, 30, 30);
    Nutrient& second = nutrientAt(NutrientKind::Lipid1, 1000, 650);
    const Nutrient* behind = &nutrientAt(NutrientKind::Glucose2, 50, 50);
    Cell& holder = cellAt(clearX, clearY);
    first.attachedCells.push_back(&holder);
    holder.attached = true;
    holder.attachedTo = &first;
    first.digested = true;
    second.digested = true;

    updateNutrients(game, frameMs);

    ASSERT_EQ(game.nutrients.size(), 3u + 12u); // two lipids out, twelve pieces in
    EXPECT_EQ(game.nutrients[2].get(), behind);
    const sf::Texture* glucose2 = &textureOf(*game.registry, key::glucose2);
    for (std::size_t i = 3; i < game.nutrients.size(); ++i) {
        const Nutrient& piece = *game.nutrients[i];
        // The pieces of the lipid nearer the front come first.
        const sf::Vector2f corner = i < 9 ? sf::Vector2f(200, 600) : sf::Vector2f(1000, 650);
        EXPECT_EQ(piece.sprite.getPosition(), corner) << i;
        EXPECT_EQ(piece.sprite.getTexture(), glucose2);
        EXPECT_EQ(piece.yield, 3u);
        EXPECT_EQ(piece.timeLeft, 2000.0);
    }
    EXPECT_FALSE(holder.attached);
    EXPECT_EQ(holder.attachedTo, nullptr);
}

TEST_F(WorldTest, FieldGlucoseNeverChangesAndALipidWaitsForItsCells) {
    holdRespawns();
    const Nutrient& glucose = nutrientAt(NutrientKind::Glucose1, 10, 10);
    const Nutrient& lipid = nutrientAt(NutrientKind::Lipid1, 200, 600);
    runFrames(200);
    EXPECT_EQ(glucose.timeLeft, 1000.0);
    EXPECT_EQ(glucose.sprite.getPosition(), sf::Vector2f(10, 10));
    EXPECT_EQ(lipid.timeLeft, 5000.0);
}

} // namespace
