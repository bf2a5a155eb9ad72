// The real binary as a newcomer meets it, under a real window manager: the first start teaches the
// game page by page over a world that stands still, later starts play at once, and the "?" button
// brings the guide back over a running game.
#include "support/BinaryFixture.hpp"
#include "support/ScreenReading.hpp"
#include "support/TextReading.hpp"
#include "ui/Guide.hpp"

namespace {

// The words without their blanks: the reader may read "2 / 4" as "2/4".
std::string withoutBlanks(const std::string& words) {
    std::string kept;
    for (const char c : words) {
        if (c != ' ') {
            kept += c;
        }
    }
    return kept;
}

class Newcomer : public ZymoraBinary {
  protected:
    void SetUp() override {
        // Its own desktops: the fixture's connection to $DISPLAY is not needed.
    }

    // The guide's page the shot shows, as the reader reads it at the panel's foot ("2 / 4"), or 0
    // for none.
    static int pageShown(const sf::Image& shot) {
        const std::optional<sf::IntRect> field = fieldIn(shot);
        if (!field) {
            return 0;
        }
        const sf::IntRect foot =
            onScreen(*field, sf::FloatRect(guidePagePlace.x - 70.f, guidePagePlace.y - 6.f, 80.f,
                                           static_cast<float>(guideCaptionPx) + 14.f));
        const std::string text = withoutBlanks(readLine(shot, foot).text);
        const std::string ofAll = "/" + std::to_string(guidePageCount);
        const std::size_t slash = text.find(ofAll);
        if (slash == std::string::npos) {
            return 0;
        }
        const std::optional<int> page = numberIn(text.substr(0, slash));
        return page && *page >= 1 && *page <= guidePageCount ? *page : 0;
    }

    // Whether the page's first line reads where the guide writes it: the reader's words, its
    // blanks aside, are the line's own.
    static bool firstLineReads(const sf::Image& shot, int page) {
        const std::optional<sf::IntRect> field = fieldIn(shot);
        if (!field) {
            return false;
        }
        const sf::IntRect line = onScreen(
            *field, sf::FloatRect(guidePanel.left + 10.f, guideFirstLineY - 6.f,
                                  guidePanel.width - 20.f, static_cast<float>(guideLinePx) + 16.f));
        const ReadText read = readLine(shot, line);
        if (withoutBlanks(read.text) == withoutBlanks(guidePages[page - 1].lines[0])) {
            return true;
        }
        ADD_FAILURE() << "read \"" << read.text << "\", kept at "
                      << read.keep("guide-line-" + std::to_string(page));
        return false;
    }

    // Waits for the page, saying which it waited for; the shot that shows it.
    sf::Image waitForPage(XSession& screen, unsigned long window, int page) {
        const std::optional<sf::Image> shot =
            waitForLookOn(screen, window, [&](const sf::Image& s) { return pageShown(s) == page; });
        if (!shot) {
            ADD_FAILURE() << "waited for the guide's page " << page << " / " << guidePageCount;
            return screen.capture(window);
        }
        return *shot;
    }

    // Waits until no page of the guide shows.
    bool guideCloses(XSession& screen, unsigned long window) {
        return waitForLookOn(screen, window, [&](const sf::Image& s) { return pageShown(s) == 0; })
            .has_value();
    }

    // Waits until the score moves on from a first shot with nothing over the field: it counts
    // only while the world runs. Both shots without the guide, whose veil lifting would change
    // the score's pixels as well.
    bool scoreMoves(XSession& screen, unsigned long window) {
        const sf::IntRect score = scoreCornerIn({0, 0, 1366, 768});
        std::optional<sf::Image> first;
        return waitForLookOn(screen, window,
                             [&](const sf::Image& s) {
                                 if (pageShown(s) != 0) {
                                     return false;
                                 }
                                 if (!first) {
                                     first = s;
                                     return false;
                                 }
                                 return s.getSize() == first->getSize() &&
                                        differingIn(s, *first, score, 2) > 0;
                             })
            .has_value();
    }

    // Each test's own: a newcomer's config folder, and where the game's stderr goes.
    const ScratchFolder config{"config"};
    const ScratchFile errors{"stderr"};
};

TEST_F(Newcomer, TheFirstStartTeachesTheGameOverAStillWorldAndLaterStartsPlayAtOnce) {
    const Desktop desktop(1920, 1080);
    ASSERT_TRUE(desktop.ready()) << "Xvfb and openbox did not come up";
    XSession screen(desktop.display());
    const std::map<std::string, std::optional<std::string>> fresh{{"XDG_CONFIG_HOME", config.path}};
    std::optional<GameProcess> game;
    std::optional<unsigned long> window = startGameOn(desktop, screen, game, errors.path, fresh);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    ASSERT_EQ(screen.windowSize(*window), sf::Vector2u(1366, 768));

    // The first page at once, over a world that stands still: not even the score moves.
    sf::Image shot = waitForPage(screen, *window, 1);
    shot.saveToFile(screenshotPath("guide-page-1-1366x768"));
    // A second over which the game ran on, resting: a stalled game would show nothing moving too.
    ASSERT_TRUE(game->waitUntilRanOn(1, 0.02, 10)) << "the game stalled";
    const sf::Image aSecondLater = screen.capture(*window);
    const sf::IntRect wholeField(0, 0, 1366, 768);
    EXPECT_EQ(differingIn(shot, aSecondLater, scoreCornerIn(wholeField), 2), 0)
        << "the score moved";
    EXPECT_EQ(differingIn(shot, aSecondLater, atpCornerIn(wholeField), 2), 0) << "the ATP moved";

    // Each left click shows the next page; the last one closes the guide and play goes on.
    for (int page = 2; page <= guidePageCount; ++page) {
        ASSERT_TRUE(screen.pointTo(*window, 683, 400));
        screen.click(1);
        waitForPage(screen, *window, page)
            .saveToFile(screenshotPath("guide-page-" + std::to_string(page) + "-1366x768"));
    }
    EXPECT_EQ(readFile(config.path + "/zymora/guide"), "") << "kept before the guide closed";

    // The last page offers a won game to watch: it plays in the guide's stead, and a click brings
    // the last page back, over the world as the newcomer left it.
    const sf::Image lastPage = screen.capture(*window);
    const sf::Vector2i offer(
        static_cast<int>(guideWonGameOffer.left + guideWonGameOffer.width / 2),
        static_cast<int>(guideWonGameOffer.top + guideWonGameOffer.height / 2));
    ASSERT_TRUE(screen.pointTo(*window, offer.x, offer.y));
    screen.click(1);
    EXPECT_TRUE(scoreMoves(screen, *window)) << "waited for the won game to play";
    screen.capture(*window).saveToFile(screenshotPath("watching-a-game-won"));
    screen.click(1);
    const sf::Image backAgain = waitForPage(screen, *window, guidePageCount);
    EXPECT_EQ(differingIn(lastPage, backAgain, scoreCornerIn(wholeField), 2), 0)
        << "the newcomer's world moved";
    EXPECT_EQ(differingIn(lastPage, backAgain, atpCornerIn(wholeField), 2), 0)
        << "the newcomer's world moved";
    ASSERT_TRUE(screen.pointTo(*window, 683, 400));
    screen.click(1);
    EXPECT_TRUE(guideCloses(screen, *window)) << "waited for the guide to close";
    EXPECT_TRUE(scoreMoves(screen, *window)) << "waited for the score to move on";
    EXPECT_EQ(readFile(config.path + "/zymora/guide"), "seen\n");
    screen.requestClose(*window);
    ASSERT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);

    // A later start with the same folder plays at once.
    window = startGameOn(desktop, screen, game, errors.path, fresh);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    EXPECT_TRUE(scoreMoves(screen, *window)) << "waited for the score to move on";
    EXPECT_EQ(pageShown(screen.capture(*window)), 0) << "the guide showed again";

    // The "?" button brings the guide back at its first page, and the world stands still again.
    const sf::Vector2i guideButton = cornerButtonMiddle(wholeField, 1);
    ASSERT_TRUE(screen.pointTo(*window, guideButton.x, guideButton.y));
    screen.click(1);
    shot = waitForPage(screen, *window, 1);
    // A second over which the game ran on, resting: a stalled game would show nothing moving too.
    ASSERT_TRUE(game->waitUntilRanOn(1, 0.02, 10)) << "the game stalled";
    EXPECT_EQ(differingIn(shot, screen.capture(*window), scoreCornerIn(wholeField), 2), 0)
        << "the score moved";
    screen.click(1); // the same button closes it
    EXPECT_TRUE(scoreMoves(screen, *window)) << "waited for the score to move on";

    screen.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    EXPECT_EQ(readFile(errors.path).find("zymora:"), std::string::npos) << readFile(errors.path);
}

TEST_F(Newcomer, EveryPageReadsOnTheSmallestWindowTheFieldIsFittedInto) {
    const Desktop desktop(1280, 720);
    ASSERT_TRUE(desktop.ready()) << "Xvfb and openbox did not come up";
    XSession screen(desktop.display());
    std::optional<GameProcess> game;
    const std::optional<unsigned long> window =
        startGameOn(desktop, screen, game, errors.path, {{"XDG_CONFIG_HOME", config.path}});
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    for (int page = 1; page <= guidePageCount; ++page) {
        if (page > 1) {
            ASSERT_TRUE(screen.pointTo(*window, 569, 320));
            screen.click(1);
        }
        const sf::Image shot = waitForPage(screen, *window, page);
        EXPECT_EQ(shot.getSize(), sf::Vector2u(1138, 640));
        EXPECT_TRUE(firstLineReads(shot, page))
            << "page " << page << "'s first line does not read: \"" << guidePages[page - 1].lines[0]
            << "\"";
        shot.saveToFile(screenshotPath("guide-page-" + std::to_string(page) + "-1138x640"));
    }
    screen.click(1);
    EXPECT_TRUE(guideCloses(screen, *window)) << "waited for the guide to close";
    screen.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

} // namespace
