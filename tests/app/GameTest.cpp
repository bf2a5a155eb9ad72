#include "app/Game.hpp"
#include "app/StepSources.hpp"
#include "assets/GameAssets.hpp"
#include "assets/Shapes.hpp"
#include "support/GameFixture.hpp"
#include "support/WindowEvents.hpp"
#include "support/WorldSetup.hpp"
#include "support/WorldShapes.hpp"
#include "world/Digest.hpp"
#include "world/FieldSize.hpp"

#include <SFML/System/Clock.hpp>
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

namespace {

// A play-through set up in a real window, driven by hand: events through handleEvent and frames
// through frame, with no clock. Run from the repository root.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        game.desktop().window().setFramerateLimit(0); // tests need not wait for the screen
    }

    Game game{seeded(testSeed)};
};

TEST_F(GameTest, SetUpBuildsAFreshPlayThrough) {
    EXPECT_TRUE(game.desktop().window().isOpen());
    EXPECT_EQ(game.desktop().window().getSize(), sf::Vector2u(fieldWidth, fieldHeight));
    for (const TextureFile& file : textureFiles) {
        EXPECT_NE(game.screen().looks.registry.getTexture(file.key), nullptr) << file.key;
    }
    EXPECT_EQ(game.screen().looks.hud.message.getString(), "You don't have enough ATP !");
    EXPECT_EQ(game.screen().looks.hud.atp.getFont(), &game.screen().looks.font);
    ASSERT_NE(game.screen().looks.atlas, nullptr);
    EXPECT_EQ(game.screen().looks.canvas.atlas(), game.screen().looks.atlas.get());

    // The world from the game's seed, with the shapes of the images the game draws.
    const World fromTheSeed(shapesOf(game.screen().looks.registry), testSeed);
    ASSERT_EQ(game.world().cells.size(), 1u);
    EXPECT_EQ(game.world().cells[0]->getPosition(), fromTheSeed.cells[0]->getPosition());
    EXPECT_EQ(game.world().cells[0]->size,
              sf::Vector2i(game.screen().looks.image(key::cell1).getSize()));
    EXPECT_EQ(game.world().boss.size, sf::Vector2i(game.screen().looks.image(key::boss).getSize()));
    EXPECT_EQ(game.world().atp, 100.0);
    EXPECT_TRUE(game.steps().pending().empty());
    EXPECT_EQ(game.overlays().shown(), Overlay::None)
        << "this folder's mark says the guide was seen";

    // The test's OpenAL plays into its null device, which counts as a device.
    EXPECT_EQ(game.audio().musicStatus(), sf::Music::Playing);
    EXPECT_TRUE(game.audio().musicLoops());
}

TEST(StepSources, WithoutASeedEachPlayThroughIsSeededFromTheClock) {
    // The world a source makes is its seed's: equal digests say which seed it was.
    const auto seedOf = [](StepSource& steps, std::uint32_t from, std::uint32_t to) {
        const std::unique_ptr<World> made = steps.makeWorld(gameShapes());
        for (std::uint32_t seed = from; seed <= to; ++seed) {
            if (digestOf(World(gameShapes(), seed)) == digestOf(*made)) {
                return std::optional<std::uint32_t>(seed);
            }
        }
        return std::optional<std::uint32_t>();
    };
    std::ostringstream errors;
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    const std::unique_ptr<StepSource> fromTheClock =
        stepSourceFor(std::nullopt, std::nullopt, GameSpeed::Normal, errors);
    const auto after = static_cast<std::uint32_t>(std::time(nullptr));
    ASSERT_NE(fromTheClock, nullptr);
    EXPECT_TRUE(seedOf(*fromTheClock, before, after)) << "not seeded from the clock's second";
    const std::unique_ptr<StepSource> seeded =
        stepSourceFor(42u, std::nullopt, GameSpeed::Normal, errors);
    EXPECT_EQ(seedOf(*seeded, 42, 42), std::optional<std::uint32_t>(42));
    EXPECT_EQ(errors.str(), "");
}

TEST_F(GameTest, EventsEndThePlayThroughOnlyAsTheScreenStateAllows) {
    // The game reads the pointer where it stands as it handles a press: on the field, clear of the
    // buttons, wherever an earlier test on this display left it.
    const sf::Vector2i onField(683, 400);
    const struct {
        const char* what;
        sf::Event event;
        bool gameOver;
        bool won;
        bool windowOpen;
        bool newPlayThrough;
        bool paused = false;
    } cases[] = {
        {"close request", windowEvent::closed(), false, false, false, false},
        {"close request when lost", windowEvent::closed(), true, false, false, false},
        {"right press when lost", windowEvent::press(sf::Mouse::Right, onField), true, false, false,
         true},
        {"right press when lost and won", windowEvent::press(sf::Mouse::Right, onField), true, true,
         false, true},
        {"right press while playing", windowEvent::press(sf::Mouse::Right, onField), false, false,
         true, false},
        {"right press when won", windowEvent::press(sf::Mouse::Right, onField), false, true, true,
         false},
        {"left press when lost", windowEvent::press(sf::Mouse::Left, onField), true, false, true,
         false},
        {"middle press when lost", windowEvent::press(sf::Mouse::Middle, onField), true, false,
         true, false},
        {"pointer moved when lost", windowEvent::moved(onField), true, false, true, false},
        {"key pressed when lost", windowEvent::key(sf::Keyboard::A), true, false, true, false},
        {"close request when paused", windowEvent::closed(), false, false, false, false, true},
        {"right press when lost and paused", windowEvent::press(sf::Mouse::Right, onField), true,
         false, false, true, true},
        {"right press when paused", windowEvent::press(sf::Mouse::Right, onField), false, false,
         true, false, true},
        {"left press when paused", windowEvent::press(sf::Mouse::Left, onField), false, false, true,
         false, true},
    };
    for (const auto& c : cases) {
        // One play-through for those that leave it open, set again for each; one of its own for
        // each that ends it.
        std::optional<Game> ending;
        if (!c.windowOpen) {
            ending.emplace(seeded(testSeed));
            ASSERT_TRUE(ending->start());
        }
        Game& fresh = ending ? *ending : game;
        sf::Mouse::setPosition(onField, fresh.desktop().window());
        if (c.paused && fresh.overlays().shown() != Overlay::Paused) {
            ASSERT_TRUE(framesUntilPausedByLeaving(fresh)) << c.what;
            sf::Mouse::setPosition(onField, fresh.desktop().window());
        }
        ASSERT_EQ(fresh.overlays().shown() == Overlay::Paused, c.paused) << c.what;
        fresh.world().menu.open = false;
        fresh.world().lost = c.gameOver;
        fresh.world().won = c.won;
        fresh.handleEvent(c.event);
        if (c.paused) {
            // Wherever the pointer is, paused commands nothing.
            EXPECT_TRUE(fresh.steps().pending().empty()) << c.what;
        }
        EXPECT_EQ(fresh.desktop().window().isOpen(), c.windowOpen) << c.what;
        // The frame in progress still runs to its end, into a window that may be gone.
        fresh.frame(16);
        EXPECT_EQ(fresh.desktop().window().isOpen(), c.windowOpen) << c.what;
        if (!c.windowOpen) {
            EXPECT_EQ(fresh.finish(), c.newPlayThrough ? Outcome::Restart : Outcome::Quit)
                << c.what;
        }
    }
}

TEST_F(GameTest, FramesRunAtAnyFrameTimeAndFinishReleasesTheRegistryAndItsUsers) {
    for (double frameTime : {0.0, 16.0, 17.0, 250.0, 0.0}) {
        game.frame(frameTime);
        EXPECT_TRUE(game.desktop().window().isOpen());
    }
    game.desktop().window().close();
    EXPECT_EQ(game.finish(), Outcome::Quit);
    // The registry goes with everything that draws from it.
    EXPECT_FALSE(game.holdsAWorld());
}

// Places the pointer on a window pixel and reads it back as the game reads it.
sf::Vector2i pointerAt(Game& game, sf::Vector2i pixel) {
    sf::Mouse::setPosition(pixel, game.desktop().window());
    return game.desktop().pointer();
}

TEST_F(GameTest, ThePointerReadsInGameCoordinatesAtTheWindowsOwnSize) {
    for (int x = 0; x < static_cast<int>(fieldWidth); x += 7) {
        ASSERT_EQ(pointerAt(game, {x, 300}), sf::Vector2i(x, 300));
    }
    for (int y = 0; y < static_cast<int>(fieldHeight); y += 5) {
        ASSERT_EQ(pointerAt(game, {700, y}), sf::Vector2i(700, y));
    }
    EXPECT_EQ(pointerAt(game, {1365, 767}), sf::Vector2i(1365, 767));
}

// Asks the X server for a new window size and runs frames until the game has fitted the field to
// it.
::testing::AssertionResult resizeAndWait(Game& game, sf::Vector2u size) {
    game.desktop().window().setSize(size);
    return framesUntilFitted(game, size);
}

// The window's pixels as the last frame left them.
sf::Image windowPixels(Game& game) {
    sf::Texture texture;
    texture.create(game.desktop().window().getSize().x, game.desktop().window().getSize().y);
    texture.update(game.desktop().window());
    return texture.copyToImage();
}

TEST_F(GameTest, AResizedWindowShowsTheWholeFieldAtItsShapeAndReadsThePointerThroughIt) {
    const struct {
        sf::Vector2u windowSize;
        sf::Vector2i pixel;
        sf::Vector2i game;
    } cases[] = {
        {{683, 384}, {0, 0}, {0, 0}}, // the field's shape: no bars
        {{683, 384}, {100, 50}, {200, 100}},
        {{683, 384}, {682, 383}, {1364, 766}},
        {{1024, 768}, {512, 384}, {683, 384}}, // bars above and below, 96 px each
        {{1024, 768}, {0, 96}, {0, 0}},
        {{1024, 768}, {512, 10}, {683, -115}},   // on the top bar: above the field
        {{1024, 768}, {1023, 767}, {1364, 894}}, // on the bottom bar: below it
        {{1366, 384}, {1000, 200}, {1318, 400}}, // bars left and right, 341 px each
        {{1366, 384}, {100, 200}, {-482, 400}},
        {{1800, 1000}, {900, 500}, {683, 384}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(resizeAndWait(game, c.windowSize));
        EXPECT_EQ(pointerAt(game, c.pixel), c.game)
            << "window " << c.windowSize.x << 'x' << c.windowSize.y << ", pixel " << c.pixel.x
            << ',' << c.pixel.y;
    }
}

TEST_F(GameTest, TheBarsBesideAFittedFieldArePlainBlack) {
    ASSERT_TRUE(resizeAndWait(game, {1366, 384}));
    game.frame(16);
    const sf::Image shot = windowPixels(game);
    ASSERT_EQ(shot.getSize(), sf::Vector2u(1366, 384));
    for (const unsigned x : {0u, 200u, 340u, 1025u, 1200u, 1365u}) {
        for (const unsigned y : {0u, 191u, 383u}) {
            EXPECT_EQ(shot.getPixel(x, y), sf::Color::Black) << x << ',' << y;
        }
    }
    // The field itself is nowhere black: its top-left and bottom-right pixels show.
    EXPECT_NE(shot.getPixel(341, 0), sf::Color::Black);
    EXPECT_NE(shot.getPixel(1023, 383), sf::Color::Black);
}

} // namespace
