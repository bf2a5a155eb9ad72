// The guide, "How to play": its pages over a world that stands still, turned by left clicks, and
// its mark kept once the player has been through it.
#include "ui/Guide.hpp"
#include "storage/XdgFolders.hpp"
#include "support/Files.hpp"
#include "support/GameFixture.hpp"
#include "support/OtherClient.hpp"
#include "support/ScratchHome.hpp"
#include "support/WorldClockState.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Edges may coincide: a text whose right edge lies exactly on the panel's right edge still counts
// as inside. One pixel over on any side fails.
bool inside(const sf::FloatRect& inner, const sf::FloatRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The page the game shows, or nothing while the guide is closed.
std::optional<int> shownPage(const Game& game) {
    // Only an overlay equal to Overlay::Guide yields a page, so a pause or no overlay reads as
    // nothing. Comparing with an optional page therefore checks at once that the guide is open and
    // where it stands.
    return game.overlays().shown() == Overlay::Guide
               ? std::optional<int>(game.overlays().guidePage())
               : std::nullopt;
}

// Opens the guide at page by the player's own clicks: its button (twice when it shows, to start
// from the first page), then a left click on the field for each page after the first.
::testing::AssertionResult openGuideAt(Game& game, int page) {
    // Moves the real pointer as well as handing over the press, so that code asking for the
    // pointer's position and code reading the event agree on the place.
    const auto click = [&game](sf::Vector2i at) {
        sf::Mouse::setPosition(at, game.desktop().window());
        game.handleEvent(windowEvent::press(sf::Mouse::Left, at));
    };
    // The button toggles the guide. Were it pressed only once while the guide shows, it would
    // close it, and the clicks meant to turn pages would fall on the field as orders.
    if (shownPage(game)) {
        click({60, 20});
    }
    click({60, 20});
    // Page numbers start at 0, so page 2 takes two clicks and page 0 none.
    for (int turned = 0; turned < page; ++turned) {
        click({683, 120});
    }
    // A guide that closed on the way reads as nothing, which equals no page, so overshooting the
    // last page is reported here too.
    if (shownPage(game) != std::optional<int>(page)) {
        return ::testing::AssertionFailure() << "the guide did not open at page " << page;
    }
    return ::testing::AssertionSuccess();
}

// A play-through in motion with the guide closed, which each test then opens for itself. The tests
// compare the world's clock state before and after, so there has to be something in the world that
// would change.
class GuideTest : public LiveGame {
  protected:
    void SetUp() override {
        LiveGame::SetUp();
        holdRespawns();
        // A busy world, so that standing still means something: travelling cells, a message.
        for (int i = 0; i < 3; ++i) {
            // The three cells start 80 apart, at clearX, clearX + 80 and clearX + 160, and share
            // one goal far off, so that they are still on their way when the guide opens.
            sendCornerTo(cellAt(clearX + 80.f * static_cast<float>(i), 600), 1200, 650);
        }
        game.screen().messages.shown.emplace_back(game.screen().looks.hud.message, 1500.0);
        runFrames(2);
        // The guide must start closed because its button toggles it: if it were already open, the
        // first click of a test would close it.
        ASSERT_FALSE(shownPage(game).has_value()) << "this folder's mark says the guide was seen";
    }

    void clickGuideButton() { leftPress(60, 20); }

    OtherClient other;
};

// Lays out each page without drawing it and measures the items, so a text that grows past the
// panel is caught whichever page it stands on.
TEST_F(GuideTest, EveryLineAndPictureOfEveryPageStandsInsideThePanelInTextsReadableWhenScaled) {
    const sf::FloatRect buttons(cornerButtonsArea());
    // Edges that merely touch do not count as intersecting; the areas have to overlap.
    EXPECT_FALSE(guidePanel.intersects(buttons)) << "the panel covers a button";
    for (int page = 0; page < guidePageCount; ++page) {
        int texts = 0, pictures = 0;
        std::string footer;
        for (const GuideItem& item :
             layOutGuidePage(game.screen().looks.registry, game.screen().looks.font, page)) {
            // An item holds one of several kinds, and each kind gives its area in its own way.
            // Texts, sprites and shapes are measured by their global bounds, which include
            // position and scale, a fill by its stored area.
            if (const auto* text = std::get_if<sf::Text>(&item)) {
                ++texts;
                const std::string words = text->getString().toAnsiString();
                EXPECT_GE(text->getCharacterSize(), guideSmallestTextPx) << words;
                EXPECT_TRUE(inside(text->getGlobalBounds(), guidePanel))
                    << "page " << page + 1 << ": " << words;
                // Overwritten by each text in turn, so the check after the loop depends on the
                // layout putting the page's place after all its other texts.
                footer = words; // the last text says where the page stands
            } else if (const auto* sprite = std::get_if<sf::Sprite>(&item)) {
                ++pictures;
                EXPECT_NE(sprite->getTexture(), nullptr);
                EXPECT_TRUE(inside(sprite->getGlobalBounds(), guidePanel)) << "page " << page + 1;
            } else if (const auto* fill = std::get_if<GuideFill>(&item)) {
                EXPECT_TRUE(inside(fill->area, guidePanel)) << "page " << page + 1;
            } else if (const auto* shape = std::get_if<sf::ConvexShape>(&item)) {
                EXPECT_TRUE(inside(shape->getGlobalBounds(), guidePanel)) << "page " << page + 1;
            }
        }
        // A title, a heading, one to three lines, a hint and the page's place at the least.
        EXPECT_GE(texts, 5) << "page " << page + 1;
        EXPECT_GE(pictures, 3) << "page " << page + 1 << " is a picture of the game's images";
        // Pages are counted from 0 in code but from 1 for the player: page 0 has to read "1 / "
        // and then the page count.
        EXPECT_EQ(footer, std::to_string(page + 1) + " / " + std::to_string(guidePageCount));
    }
}

// Each row puts the world back to one unselected cell at a known place, opens the guide at
// pageBefore, performs one act, and checks both what the act changed and what a quarter second of
// frames leaves alone.
TEST_F(GuideTest, WhileItShowsOnlyLeftClicksTurnItsPagesAndTheWorldStandsStill) {
    constexpr int lastPage = guidePageCount - 1;
    // Copied before the loop, since cells are removed and moved in it. Each row puts its remaining
    // cell back on this corner, so the click lands on it in the separate game as well.
    const sf::Vector2f cellCorner = world().cells.front()->getPosition();
    const sf::Vector2i onTheCell(static_cast<int>(cellCorner.x) + 34,
                                 static_cast<int>(cellCorner.y) + 36);
    enum class Act { LeftOnACell, RightOnACell, LostFocus, Close, GuideButton, SoundButton, Move };
    const struct {
        const char* what;
        Act act;
        int pageBefore;
        bool lost;
        // Nothing here means that the act closes the guide, as a left click on the last page does.
        std::optional<int> pageAfter;
        // The defaults let most rows stop at pageAfter. The sound button's row has to spell out
        // windowOpen as true only to reach soundCycled.
        bool windowOpen = true;
        bool soundCycled = false;
    } cases[] = {
        {"left click on a cell", Act::LeftOnACell, 0, false, 1},
        {"left click on the last page", Act::LeftOnACell, lastPage, false, std::nullopt},
        {"left click when lost", Act::LeftOnACell, 1, true, 2},
        {"right click on a cell", Act::RightOnACell, 1, false, 1},
        {"right click when lost", Act::RightOnACell, 1, true, 1},
        {"loss of focus", Act::LostFocus, 2, false, 2},
        {"close request", Act::Close, 1, false, 1, false},
        {"the guide's button", Act::GuideButton, 2, false, std::nullopt},
        {"the sound button", Act::SoundButton, 2, false, 2, true, true},
        {"the pointer moved", Act::Move, 1, false, 1},
    };
    for (const auto& c : cases) {
        // One play-through for them all, set again for each, but the close request's, which ends
        // its own.
        std::optional<Game> closing;
        if (!c.windowOpen) {
            closing.emplace(seeded(testSeed));
            ASSERT_TRUE(closing->start());
            closing->desktop().window().setFramerateLimit(0);
        }
        // The rest of the row works through this reference, whichever of the two games it is.
        Game& fresh = closing ? *closing : game;
        World& freshWorld = fresh.world();
        // Removes from the front until one cell is left. Later rows on the shared game usually
        // find one already and remove nothing.
        while (freshWorld.cells.size() > 1) {
            removeCell(freshWorld, 0);
        }
        // Taken after the removals, because the cell at the front changes with each of them.
        Cell& only = *freshWorld.cells.front();
        only.position = cellCorner;
        // What the end of the row expects to be unset is cleared here, so a selection or an open
        // menu seen there can only come from this row.
        only.setSelected(false);
        freshWorld.menu.open = false;
        freshWorld.moveCost = 0.0;
        freshWorld.lost = c.lost;
        ASSERT_TRUE(openGuideAt(fresh, c.pageBefore)) << c.what;
        // Both samples are taken once the guide is open and before the act, so the clicks that
        // opened it do not count as a change.
        const SoundMode sound = fresh.audio().mode();
        const WorldClockState before = worldClockStateOf(fresh);
        sf::Event event = windowEvent::ofType(sf::Event::Count); // nothing unless the act makes one
        switch (c.act) {
        case Act::LeftOnACell:
        case Act::RightOnACell:
        case Act::GuideButton:
        case Act::SoundButton: {
            const sf::Vector2i at = c.act == Act::GuideButton   ? sf::Vector2i(60, 20)
                                    : c.act == Act::SoundButton ? sf::Vector2i(20, 20)
                                                                : onTheCell;
            sf::Mouse::setPosition(at, fresh.desktop().window());
            event = windowEvent::press(
                c.act == Act::RightOnACell ? sf::Mouse::Right : sf::Mouse::Left, at);
            break;
        }
        case Act::LostFocus: {
            // The X server gives the focus to the game's window, then to another one.
            const unsigned long own = fresh.desktop().window().getSystemHandle();
            // The window must hold the focus before it can lose it. The frame of 0 ms between the
            // two lets the game take in the first change without time passing.
            ASSERT_TRUE(other.focus(own));
            fresh.frame(0);
            ASSERT_TRUE(other.focus(other.window));
            (void)sf::Mouse::getPosition(
                fresh.desktop().window()); // a round trip: the events are in
            break;
        }
        case Act::Close:
            event = windowEvent::closed();
            break;
        case Act::Move:
            event = windowEvent::moved(onTheCell + sf::Vector2i(300, 0));
            break;
        }
        // The loss of focus skips this: its event comes from the X server and is left for the
        // frames below to pick up.
        if (event.type != sf::Event::Count) {
            fresh.handleEvent(event);
        }
        EXPECT_EQ(shownPage(fresh), c.pageAfter) << c.what;
        EXPECT_EQ(fresh.desktop().window().isOpen(), c.windowOpen) << c.what;
        EXPECT_EQ(fresh.audio().mode() != sound, c.soundCycled) << c.what;
        EXPECT_TRUE(fresh.steps().pending().empty())
            << c.what << ": a click in the guide is no command";
        // A closed window has no frames left to run, so the close request's row ends here.
        if (!c.windowOpen) {
            continue;
        }
        // A quarter second of frames: longer than a loss of focus takes to pause the game.
        for (int i = 0; i < 16; ++i) {
            fresh.frame(frameMs);
        }
        EXPECT_NE(fresh.overlays().shown(), Overlay::Paused)
            << c.what << ": the guide keeps the world still itself";
        EXPECT_FALSE(only.selected) << c.what;
        EXPECT_FALSE(freshWorld.menu.open) << c.what;
        EXPECT_EQ(freshWorld.moveCost, 0.0) << c.what;
        // A guide still open must have held the world exactly as it was, while a closed one must
        // let the score grow. A lost world is exempt from the second check.
        if (shownPage(fresh)) {
            EXPECT_TRUE(worldClockStateOf(fresh) == before) << c.what << ": the world moved on";
        } else if (!c.lost) {
            EXPECT_GT(freshWorld.score, before.score) << c.what << ": play did not go on";
        }
    }
}

// Goes round twice on the same game, first from play and then from a pause. Closing the guide has
// to lead to play both times, not back to the pause it covered.
TEST_F(GuideTest, TheButtonOpensItOverAnyStateAtItsFirstPageAndClosingItPlaysOn) {
    for (const bool paused : {false, true}) {
        if (paused) {
            ASSERT_TRUE(framesUntilPausedByLeaving(game));
        }
        // Sampled after the pause has set in, as the frames leading to it may still move the
        // world.
        const WorldClockState before = worldClockStateOf(game);
        clickGuideButton();
        ASSERT_EQ(shownPage(game), std::optional<int>(0)) << "paused " << paused;
        runFrames(30);
        EXPECT_TRUE(worldClockStateOf(game) == before) << "paused " << paused;
        clickGuideButton();
        EXPECT_EQ(game.overlays().shown(), Overlay::None)
            << "closing the guide plays on: the player is here";
        runFrames(5);
        EXPECT_GT(world().score, before.score) << "paused " << paused;
    }
}

std::string markOnDisk() {
    // The folder is dereferenced unchecked, so a test may call this only where a configuration
    // folder can be named.
    return readFile(*gameConfigFolder() + "/guide");
}

TEST_F(GuideTest, AFirstRunOpensOnTheFirstPageAndGoingThroughItKeepsTheMarkForLaterStarts) {
    // Has to come before the first use of gameConfigFolder() below, and to outlive the loop,
    // because each row deletes that whole folder.
    const ScratchHome newcomer; // no mark in its folder
    const struct {
        const char* what;
        const char* markBefore; // null: none
        bool shows;
    } cases[] = {
        {"a first run", nullptr, true},
        {"a damaged mark", "seen?\n", true},
        {"the mark", "seen\n", false},
    };
    for (const auto& c : cases) {
        // An earlier row leaves a finished mark behind, which would hide the guide from the next
        // one. With no markBefore the folder itself stays absent, as on a new machine.
        fs::remove_all(*gameConfigFolder());
        if (c.markBefore) {
            fs::create_directories(*gameConfigFolder());
            // The stream is a temporary, closed at the end of this statement, so the mark is fully
            // written before the game starts.
            std::ofstream(*gameConfigFolder() + "/guide") << c.markBefore;
        }
        Game first{seeded(testSeed)};
        ASSERT_TRUE(first.start());
        first.desktop().window().setFramerateLimit(0);
        EXPECT_EQ(shownPage(first), c.shows ? std::optional<int>(0) : std::nullopt) << c.what;
        if (!c.shows) {
            continue;
        }
        // The upkeep does not run while the newcomer reads.
        const WorldClockState before = worldClockStateOf(first);
        for (int i = 0; i < 60; ++i) {
            first.frame(frameMs);
        }
        EXPECT_TRUE(worldClockStateOf(first) == before) << c.what;
        // As many clicks as pages: all but the last turn a page, and the last one closes the
        // guide. The mark is read before each click, so writing it a page early would fail.
        for (int page = 1; page <= guidePageCount; ++page) {
            EXPECT_NE(markOnDisk(), "seen\n") << c.what << ": kept before the guide closed";
            sf::Mouse::setPosition({683, 400}, first.desktop().window());
            first.handleEvent(windowEvent::press(sf::Mouse::Left, {683, 400}));
        }
        EXPECT_FALSE(shownPage(first).has_value()) << c.what;
        // Read before finish(), so the mark has to be written as the guide closes and not at the
        // end of the game.
        EXPECT_EQ(markOnDisk(), "seen\n") << c.what;
        first.desktop().window().close();
        first.finish();

        // Starts on the folder the first game wrote to, with nothing carried over but what is on
        // disk.
        Game later{seeded(testSeed)};
        ASSERT_TRUE(later.start());
        EXPECT_FALSE(shownPage(later).has_value()) << c.what << ": a later start plays at once";
    }
}

} // namespace
