// Fullscreen with no window manager on the display, as on a bare X server: the game covers the
// screen itself, and gives the window its place and size back. Under real window managers the
// end-to-end tests play the same keys and button.
#include "app/Game.hpp"
#include "storage/XdgFolders.hpp"
#include "support/Files.hpp"
#include "support/GameFixture.hpp"
#include "support/WindowEvents.hpp"
#include "support/WorldSetup.hpp"

#include <SFML/System/Clock.hpp>
#include <gtest/gtest.h>

namespace {

// A left press at a point of the field, wherever the window shows it.
sf::Event leftPressAt(Game& game, sf::Vector2f point) {
    // The pixel comes from the view the window has at this moment, so build a press after a change
    // of size has settled. Built earlier, it would land on some other point of the field.
    const sf::Vector2i pixel = game.desktop().window().mapCoordsToPixel(point);
    // The real pointer moves as well, so that code asking for the mouse position and code reading
    // the event find the same place.
    sf::Mouse::setPosition(pixel, game.desktop().window());
    return windowEvent::press(sf::Mouse::Left, pixel);
}

sf::Vector2u screenSize() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

// The ways the first test acts on the window: three keys and a click on the field.
enum class Act { F11, Escape, Space, Button };

const char* nameOf(Act act) {
    switch (act) {
    case Act::F11:
        return "F11";
    case Act::Escape:
        return "Esc";
    case Act::Space:
        return "space";
    case Act::Button:
        // Button leaves the switch for the return below it, which gives the function a value on
        // every path. With no default label, a compiler can still warn when an enumerator is added
        // and not named here.
        break;
    }
    return "the button";
}

// Each act is tried from both states, with a new game per row so that no row inherits the window
// of the one before.
TEST(FullscreenTest, F11AndTheButtonToggleItEscOnlyLeavesItAndNoOtherKeyDoesAnything) {
    const sf::Vector2u windowed(1366, 768);
    const struct {
        bool before;
        Act act;
        bool after;
    } cases[] = {
        {false, Act::F11, true},    {false, Act::Button, true}, {false, Act::Escape, false},
        {false, Act::Space, false}, {true, Act::F11, false},    {true, Act::Button, false},
        {true, Act::Escape, false}, {true, Act::Space, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before ? "fullscreen, " : "windowed, ") + nameOf(c.act));
        Game game{seeded(testSeed)};
        ASSERT_TRUE(game.start());
        // Zero turns SFML's frame limit off, so the frames waited for below run without sleeping.
        game.desktop().window().setFramerateLimit(0);
        ASSERT_FALSE(game.desktop().managed()) << "a window manager runs on the display";
        // Read before anything toggles: this is the place the window has to come back to.
        const sf::Vector2i place = game.desktop().window().getPosition();
        if (c.before) {
            game.desktop().toggleFullscreen();
            // The switch must be complete before the act, since the button's pixel is worked out
            // from the view as it then stands.
            ASSERT_TRUE(framesUntilFitted(game, screenSize()));
        }
        // Only the chosen branch is evaluated, so the pointer moves in the button rows alone.
        game.handleEvent(c.act == Act::Button   ? leftPressAt(game, {120.f, 20.f})
                         : c.act == Act::F11    ? windowEvent::key(sf::Keyboard::F11)
                         : c.act == Act::Escape ? windowEvent::key(sf::Keyboard::Escape)
                                                : windowEvent::key(sf::Keyboard::Space));
        // Where the act changes nothing, as with space, the size awaited is the one the window
        // already has; the state and position below are then checked as unchanged too.
        EXPECT_TRUE(framesUntilFitted(game, c.after ? screenSize() : windowed));
        EXPECT_EQ(game.desktop().shownState(),
                  c.after ? WindowState::Fullscreen : WindowState::Normal);
        EXPECT_EQ(game.desktop().window().getPosition(), c.after ? sf::Vector2i(0, 0) : place);
        EXPECT_TRUE(game.steps().pending().empty()) << "the button's click was a command";
        EXPECT_EQ(game.overlays().shown(), Overlay::None);
    }
}

// Each state sees F11 in, the button out, F11 in again and Esc out, all in one game, so a step
// that fails also spoils the start of the next.
TEST(FullscreenTest, TheKeysAndTheButtonWorkInEveryStateAndAreNeverACommand) {
    const struct {
        const char* what;
        bool paused, guide, lost;
    } cases[] = {
        {"paused", true, false, false},
        {"the guide open", false, true, false},
        {"lost", false, false, true},
    };
    for (const auto& c : cases) {
        Game game{seeded(testSeed)};
        ASSERT_TRUE(game.start());
        game.desktop().window().setFramerateLimit(0);
        if (c.paused) {
            ASSERT_TRUE(framesUntilPausedByLeaving(game)) << c.what;
        } else if (c.guide) {
            game.handleEvent(leftPressAt(game, {60.f, 20.f}));   // the guide's button
            game.handleEvent(leftPressAt(game, {683.f, 400.f})); // its next page
        }
        // The loss is set directly instead of being played out; the other rows write false here.
        game.world().lost = c.lost;
        game.handleEvent(windowEvent::key(sf::Keyboard::F11));
        EXPECT_TRUE(framesUntilFitted(game, screenSize())) << c.what;
        game.handleEvent(leftPressAt(game, {120.f, 20.f}));
        EXPECT_TRUE(framesUntilFitted(game, {1366, 768})) << c.what;
        // Fullscreen again, and seen so, before Esc leaves it.
        game.handleEvent(windowEvent::key(sf::Keyboard::F11));
        ASSERT_TRUE(framesUntilFitted(game, screenSize())) << c.what;
        game.handleEvent(windowEvent::key(sf::Keyboard::Escape));
        EXPECT_TRUE(framesUntilFitted(game, {1366, 768}))
            << c.what << ": Esc did not leave fullscreen";
        // The state the world was in stands: the button's click neither resumed nor turned a page.
        EXPECT_EQ(game.overlays().shown() == Overlay::Paused, c.paused) << c.what;
        EXPECT_EQ(game.overlays().shown() == Overlay::Guide, c.guide) << c.what;
        // The setup turned one page, which reads as 1. A fullscreen click that also reached the
        // guide could show up here as another page.
        EXPECT_EQ(game.overlays().guidePage(), c.guide ? 1 : 0) << c.what;
        EXPECT_TRUE(game.steps().pending().empty()) << c.what;
        // Esc has to stop at leaving fullscreen and must not close the game as well.
        EXPECT_TRUE(game.desktop().window().isOpen()) << c.what;
    }
}

TEST(FullscreenTest, ClosedFullscreenTheNextStartOpensFullscreenAndLeavesToTheSizeFromBefore) {
    // A file left by an earlier run would decide how the first game opens.
    std::filesystem::remove(*gameConfigFolder() + "/window");
    {
        // The inner block destroys the first game before the second one starts.
        Game first{seeded(testSeed)};
        ASSERT_TRUE(first.start());
        // A size unlike both the default and the screen, so the text below shows which of them was
        // kept.
        first.desktop().window().setSize({1000, 700});
        ASSERT_TRUE(framesUntilFitted(first, {1000, 700}));
        first.desktop().toggleFullscreen();
        ASSERT_TRUE(framesUntilFitted(first, screenSize()));
        first.handleEvent(windowEvent::closed());
        first.finish();
    }
    // The size is the one from before fullscreen, not the screen's; only the word tells that the
    // game was closed fullscreen.
    EXPECT_EQ(readFile(*gameConfigFolder() + "/window"), "1000x700 fullscreen\n");

    Game next{seeded(testSeed)};
    ASSERT_TRUE(next.start());
    next.desktop().window().setFramerateLimit(0);
    EXPECT_TRUE(framesUntilFitted(next, screenSize())) << "it did not open fullscreen";
    next.handleEvent(windowEvent::key(sf::Keyboard::Escape));
    EXPECT_TRUE(framesUntilFitted(next, {1000, 700})) << "leaving fullscreen";
    // Removed again so that later tests start with nothing kept.
    std::filesystem::remove(*gameConfigFolder() + "/window");
}

} // namespace
