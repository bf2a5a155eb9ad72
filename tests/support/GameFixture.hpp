#pragma once

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "support/OtherClient.hpp"
#include "support/WindowEvents.hpp"
#include "support/WorldSetup.hpp"
#include "world/FieldSize.hpp"
#include "world/NutrientField.hpp"

#include <SFML/System/Clock.hpp>
#include <gtest/gtest.h>

// A player's play-through of the world from seed, at the kept speed.
inline PlayThroughOptions seeded(std::uint32_t seed) {
    PlayThroughOptions options;
    options.seed = seed;
    return options;
}

// Runs frames until the game has fitted the field to a window of size, which the X server reports
// once it has resized the window: the server reports sizes in the order it applies them, so an
// earlier one may still be on its way after a resize returns. Fails after 5 s.
inline ::testing::AssertionResult framesUntilFitted(Game& game, sf::Vector2u size) {
    for (const sf::Clock waited; game.desktop().fittedSize() != size;) {
        if (waited.getElapsedTime() > sf::seconds(5)) {
            return ::testing::AssertionFailure()
                   << "no Resized event to " << size.x << 'x' << size.y
                   << " within 5 s; the field is fitted to " << game.desktop().fittedSize().x << 'x'
                   << game.desktop().fittedSize().y;
        }
        game.frame(0);
    }
    return ::testing::AssertionSuccess();
}

// The player leaves: another client's window takes the focus, as a program the player switches to
// does, and frames run until the game has paused. Fails after 5 s.
inline ::testing::AssertionResult framesUntilPausedByLeaving(Game& game) {
    OtherClient other;
    if (!other.connected() || !other.focus(other.window)) {
        return ::testing::AssertionFailure() << "no other client took the focus";
    }
    (void)sf::Mouse::getPosition(game.desktop().window()); // a round trip: the loss is in by now
    for (const sf::Clock waited; game.overlays().shown() != Overlay::Paused;) {
        if (waited.getElapsedTime() > sf::seconds(5)) {
            return ::testing::AssertionFailure() << "not paused within 5 s of leaving";
        }
        game.frame(16.0);
    }
    return ::testing::AssertionSuccess();
}

// A play-through started in a real window from a known seed, its world then emptied, so that each
// test builds the small world it needs and drives the game frame by frame with fixed frame times,
// its input as real window events. Run from the repository root.
class LiveGame : public ::testing::Test {
  protected:
    static constexpr unsigned seed = testSeed;
    static constexpr double frameMs = testFrameMs;

    void SetUp() override {
        ASSERT_TRUE(game.start());
        game.desktop().window().setFramerateLimit(0); // tests need not wait for the screen
        emptyWorld(world());
    }

    World& world() { return game.world(); }

    void holdRespawns() { ::holdRespawns(world()); }

    Cell& cellAt(float x, float y, double life = 99.0) { return placeCell(world(), x, y, life); }

    Nutrient& nutrientAt(NutrientKind kind, float x, float y) {
        return placeNutrient(world(), kind, x, y);
    }

    void runFrames(int count, double frameTime = frameMs) {
        for (int i = 0; i < count; ++i) {
            game.frame(frameTime);
        }
    }

    // Puts the pointer on a window pixel, as the player's hand would, and drops the motion event
    // the X server reports for it, so the game sees exactly the events a test hands it.
    void pointTo(int x, int y) {
        sf::Mouse::setPosition({x, y}, game.desktop().window());
        (void)sf::Mouse::getPosition(
            game.desktop().window()); // a round trip: the motion event is in by now
        for (sf::Event ignored; game.desktop().window().pollEvent(ignored);) {
        }
    }

    void movePointer(int x, int y) {
        pointTo(x, y);
        game.handleEvent(windowEvent::moved({x, y}));
    }

    void press(sf::Mouse::Button button, int x, int y) {
        pointTo(x, y);
        game.handleEvent(windowEvent::press(button, {x, y}));
    }
    void leftPress(int x, int y) { press(sf::Mouse::Left, x, y); }
    void rightPress(int x, int y) { press(sf::Mouse::Right, x, y); }

    // What the last frame drew. The software renderer keeps it in the back buffer after display.
    sf::Image lastFrame() {
        sf::Texture texture;
        texture.create(fieldWidth, fieldHeight);
        texture.update(game.desktop().window());
        return texture.copyToImage();
    }

    Game game{seeded(seed)};
};
