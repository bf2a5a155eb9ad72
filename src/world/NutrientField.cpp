#include "world/NutrientField.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "assets/HitTests.hpp"
#include "world/FieldPlacement.hpp"

namespace {
constexpr int glucose3FirstOffsetPx = -200;

constexpr int initialGlucose1 = 10;
constexpr int initialGlucose2 = 5;

sf::Vector2f randomCandidate(const sf::Sprite& sprite, int yOffset) {
    const sf::FloatRect area = spriteRect(sprite);
    return randomCornerInField(
        sf::Vector2i(static_cast<int>(area.width), static_cast<int>(area.height)), yOffset);
}

void spawnWhenDue(Game& game, double& countdown, double period, NutrientKind kind) {
    if (countdown <= 0.0) {
        countdown = period;
        spawnNutrient(game, kind, 0);
    }
}
} // namespace

void spawnNutrient(Game& game, NutrientKind kind, int firstOffset) {
    sf::Sprite sprite(textureOf(*game.registry, textureKeyOf(kind)));
    sprite.setPosition(randomCandidate(sprite, firstOffset));
    while (rectsOverlap(spriteRect(sprite), game.bossRect)) {
        sprite.setPosition(randomCandidate(sprite, 0));
    }
    game.nutrients.push_back(makeNutrient(kind, sprite));
}

void placeInitialNutrients(Game& game) {
    for (int i = 0; i < initialGlucose1; ++i) {
        spawnNutrient(game, NutrientKind::Glucose1, 0);
    }
    for (int i = 0; i < initialGlucose2; ++i) {
        spawnNutrient(game, NutrientKind::Glucose2, 0);
    }
    spawnNutrient(game, NutrientKind::Glucose3, glucose3FirstOffsetPx);
    spawnNutrient(game, NutrientKind::Lipid1, 0);
}

void respawnNutrients(Game& game, double frameTime) {
    game.glucose1Countdown -= frameTime;
    game.glucose2Countdown -= frameTime;
    game.glucose3Countdown -= frameTime;
    game.lipid1Countdown -= frameTime;
    spawnWhenDue(game, game.glucose1Countdown, game.glucose1Period, NutrientKind::Glucose1);
    spawnWhenDue(game, game.glucose2Countdown, game.glucose2Period, NutrientKind::Glucose2);
    spawnWhenDue(game, game.glucose3Countdown, game.glucose3Period, NutrientKind::Glucose3);
    spawnWhenDue(game, game.lipid1Countdown, game.lipid1Period, NutrientKind::Lipid1);
}

void updateNutrients(Game& game, double frameTime) {
    for (std::size_t i = 0; i < game.nutrients.size();) {
        Nutrient& nutrient = *game.nutrients[i];
        if (!nutrient.digested) {
            if (nutrient.mode == Nutrient::Attach) {
                nutrient.update(frameTime);
            }
            ++i;
            continue;
        }
        const sf::Vector2f corner = nutrient.sprite.getPosition();
        const std::uint32_t pieces = nutrient.yield;
        for (std::uint32_t piece = 0; piece < pieces; ++piece) {
            game.glucose2Sprite.setPosition(corner);
            game.nutrients.push_back(makeNutrient(NutrientKind::Glucose2, game.glucose2Sprite));
        }
        // Its cells are free to hold on to another lipid; none may keep a link to this one.
        nutrient.releaseAll();
        game.nutrients.erase(game.nutrients.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void drawNutrients(Game& game) {
    for (const auto& nutrient : game.nutrients) {
        game.canvas.draw(nutrient->sprite);
    }
}
