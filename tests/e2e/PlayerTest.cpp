// The real binary played as a player plays it, on the known field: the pointer and the buttons
// through the X server, and every check read off screenshots of the window.
#include "app/FrameClock.hpp"
#include "support/BinaryFixture.hpp"
#include "support/ScreenReading.hpp"

#include <SFML/System/Clock.hpp>

#include <cmath>
#include <iostream>
#include <string>

namespace {

class Player : public ZymoraBinary {
  protected:
    void SetUp() override {
        ZymoraBinary::SetUp();
        const std::string root = ZYMORA_ROOT;
        ASSERT_TRUE(cellImage.loadFromFile(root + "/img/cell1.png"));
        ASSERT_TRUE(selectedImage.loadFromFile(root + "/img/cellSel.png"));
        ASSERT_TRUE(menuImage.loadFromFile(root + "/img/menu.png"));
        ASSERT_TRUE(gameOverImage.loadFromFile(root + "/img/gameOver.png"));
    }

    sf::Image look(const std::string& screenshotName = "") {
        sf::Image shot = x.capture(window);
        if (!screenshotName.empty()) {
            shot.saveToFile(screenshotPath(screenshotName));
        }
        return shot;
    }

    std::optional<int> atp(const sf::Image& shot) { return atpShown(shot, wholeField); }

    // The ATP as the counter shows it, read twice over: the text reader reads one picture of a
    // number the same way every time, and now and then wrongly ("88" as "33"), so a reading counts
    // once a later one agrees with it: lower, by the upkeep of one cell (1 ATP a second of the
    // world's time, which runs no faster than the clock) and no more. Nothing when no two
    // readings agree within 10 s.
    std::optional<int> atpReadTwice() {
        std::optional<int> last;
        sf::Time lastAt;
        std::string readings;
        for (const sf::Clock reading; reading.getElapsedTime() < sf::seconds(10);) {
            const sf::Time at = reading.getElapsedTime();
            const std::optional<int> now = atp(look());
            readings += (now ? std::to_string(*now) : "?") + " at " +
                        std::to_string(at.asSeconds()) + " s; ";
            if (!now) {
                continue;
            }
            if (last && *now < *last &&
                *last - *now <= 1 + static_cast<int>((at - lastAt).asSeconds())) {
                return now;
            }
            if (*now != last) {
                last = now;
                lastAt = at;
            }
        }
        std::cout << "the ATP read " << readings << '\n';
        return std::nullopt;
    }

    bool showsGameOver(const sf::Image& shot) {
        return opaqueShare(shot, gameOverImage, {0, 0}) > 0.9;
    }

    static sf::Vector2i middleOf(sf::Vector2i corner) { return corner + sf::Vector2i(34, 36); }

    // The price beside the pointer at point, when one shows there.
    std::optional<int> priceAt(const sf::Image& shot, sf::Vector2i point) {
        return priceShownBeside(shot, wholeField, point);
    }

    const sf::IntRect wholeField{0, 0, 1366, 768};

    // The pointer is in place before the click leaves: the X server queues the motion and the
    // press for the game in that order.
    void clickAt(sf::Vector2i point, int button) {
        x.pointTo(window, point.x, point.y);
        x.click(button);
    }

    // Waits until the screen shows what holds, saying what it waited for when it does not.
    template <typename Holds>
    sf::Image waitToSee(const char* what, Holds holds, const std::string& screenshotName = "",
                        double seconds = 10) {
        const std::optional<sf::Image> shot = waitForLook(window, holds, seconds);
        if (!shot) {
            ADD_FAILURE() << "waited " << seconds << " s for " << what;
            return look(screenshotName);
        }
        if (!screenshotName.empty()) {
            shot->saveToFile(screenshotPath(screenshotName));
        }
        return *shot;
    }

    sf::Image cellImage, selectedImage, menuImage, gameOverImage;
    const ScratchFile errors{"stderr"};
    std::optional<GameProcess> game;
    unsigned long window = 0;
};

TEST_F(Player, SelectsSendsOpensTheMenuRunsOutOfAtpAndStartsAgain) {
    const std::optional<unsigned long> opened = startGame(game, ZYMORA_ROOT, errors.path);
    ASSERT_TRUE(opened.has_value()) << readFile(errors.path);
    window = *opened;
    ASSERT_GE(waitForField(window, "player-start"), 0.8);
    // The known field's first cell, with nothing in its way 200 px to the right.
    const sf::Vector2i corner = knownField::cellCorner;
    // Its number's plate covers a tenth of its picture.
    ASSERT_GT(opaqueShare(look(), cellImage, corner), 0.7)
        << "the first cell does not stand where the seed puts it";

    // A left click inside the cell selects it: the highlighted look.
    clickAt(middleOf(corner), leftButton);
    sf::Image shot = waitToSee(
        "the selected look",
        [&](const sf::Image& s) { return opaqueShare(s, selectedImage, corner) > 0.7; },
        "player-selected");
    EXPECT_LT(opaqueShare(shot, cellImage, corner), 0.5);
    // Selecting prices nothing: no price beside the pointer, which has not moved since.
    EXPECT_EQ(priceAt(shot, middleOf(corner)), std::nullopt);

    // The price of a move follows the pointer: a fifth of the distance from the cell's corner.
    const int across = 200;
    const sf::Vector2i destination = middleOf(corner) + sf::Vector2i(across, 0);
    const float dx = static_cast<float>(destination.x - corner.x);
    const float dy = static_cast<float>(destination.y - corner.y);
    const double price =
        static_cast<double>(static_cast<float>(std::sqrt(static_cast<double>(dy * dy + dx * dx)))) /
        5.0;
    ASSERT_TRUE(x.pointTo(window, destination.x, destination.y));
    shot = waitToSee(
        "the price beside the pointer",
        [&](const sf::Image& s) {
            return priceAt(s, destination) == std::optional<int>(static_cast<int>(price));
        },
        "player-price");
    EXPECT_EQ(priceAt(shot, middleOf(corner)), std::nullopt) << "the price stayed behind";

    // The second click sends it for that price; it travels and arrives deselected.
    // The one cell costs 1 ATP a second from the moment the ATP is seen: timed from before the
    // look, as reading it takes a while on a loaded machine.
    const sf::Clock sinceBefore;
    const std::optional<int> before = atpReadTwice();
    ASSERT_TRUE(before.has_value()) << "no two readings of the ATP agreed";
    x.click(leftButton);
    // Paid at once: a fall of 10 is no upkeep of the moments since (a second costs 1).
    shot = waitToSee(
        "the ATP to fall",
        [&](const sf::Image& s) {
            const std::optional<int> now = atp(s);
            return now && *now <= *before - 10;
        },
        "player-travelling");
    const std::optional<int> after = atp(shot);
    ASSERT_TRUE(after.has_value());
    EXPECT_LE(*after, *before - static_cast<int>(price));
    // The price once, and the upkeep of the seconds between the two readings.
    const int upkeep = 2 + static_cast<int>(sinceBefore.getElapsedTime().asSeconds());
    EXPECT_GE(*after, *before - static_cast<int>(price) - upkeep);
    EXPECT_LT(opaqueShare(shot, selectedImage, corner), 0.3) << "it has left";

    // The trip takes the world a second or two; a loaded machine draws few frames of it, each
    // counting a quarter second at most, and finding the cell in a shot is slow there too. A cell
    // stops on the first step that reaches its target, so long frames carry it further past: seen
    // at or past its target, it is at rest; seen short of it, it is still on its way. A cell
    // heads on at about 0.6 px a millisecond of the world's time: the longest frame's step is as
    // far past its target as it can stop.
    const int overshootPx = static_cast<int>(0.6 * longestFrameMs) + 2;
    // Looked for only along its way, a band of rows around its own: on a loaded machine a search
    // of the whole field takes seconds of the world's time, and the upkeep runs meanwhile.
    const sf::IntRect alongItsWay(std::min(corner.x, corner.x + across) - overshootPx - 10,
                                  corner.y - 20, std::abs(across) + 2 * overshootPx + 20, 41);
    // At rest: seen whole, in its normal look, where the look before saw it.
    Sighting arrived, lookBefore;
    waitToSee(
        "the cell at rest",
        [&](const sf::Image& s) {
            lookBefore = arrived;
            arrived = findImage(s, cellImage, alongItsWay);
            return arrived.share > 0.6 && lookBefore.share > 0.6 &&
                   arrived.corner == lookBefore.corner && arrived.corner != corner;
        },
        "", 30);
    ASSERT_GT(arrived.share, 0.6) << "the cell did not come to rest in its normal look";
    EXPECT_NEAR(arrived.corner.x, corner.x + across, overshootPx);
    EXPECT_NEAR(arrived.corner.y, corner.y, 12);

    // A right click on it opens the menu at the pointer; dividing it again and again, with
    // upkeep on every cell, spends the ATP down to nothing.
    const sf::Vector2i cell = middleOf(arrived.corner);
    bool menuSeen = false, lost = false, busySeen = false;
    int menusMissed = 0;
    for (const sf::Clock played; !lost && played.getElapsedTime() < sf::seconds(60);) {
        shot = look();
        lost = showsGameOver(shot);
        // The menu is opened once whatever the ATP (which a food lying on its text may hide, and
        // which a loaded machine may have spent on upkeep by now); then the cell divides while
        // the ATP lasts.
        const std::optional<int> atpLeft = atp(shot);
        if (lost || (menuSeen && atpLeft && *atpLeft <= 15)) {
            if (!lost && !busySeen) {
                busySeen = true;
                look("player-busy"); // the colony at its largest, on a field full of food
            }
            continue; // no more divisions: upkeep finishes it
        }
        clickAt(cell, rightButton);
        const auto menuShown = [&](const sf::Image& s) {
            return opaqueShare(s, menuImage, cell) > 0.75; // under the menu's words
        };
        // A bound, not a pace: the menu shows well within it, unless the cell is still dividing
        // and its daughter is yet to take its place.
        const std::optional<sf::Image> menu = waitForLook(window, menuShown, 3);
        if (!menu) {
            if (!menuSeen && ++menusMissed == 1) {
                look("player-no-menu"); // kept for a failure's reader
            }
            continue;
        }
        if (!menuSeen) {
            menu->saveToFile(screenshotPath("player-menu"));
        }
        menuSeen = true;
        clickAt({cell.x + 50, cell.y + 18}, leftButton); // the divide entry
        waitToSee("the menu closed", [&](const sf::Image& s) { return !menuShown(s); });
    }
    EXPECT_TRUE(menuSeen) << menusMissed << " right clicks at " << cell.x << ',' << cell.y
                          << " showed no menu (build/*/screenshots/player-no-menu.png)";
    ASSERT_TRUE(lost) << "ATP never ran out";

    // The score is the play-through's result: behind the game-over image it stands still, while
    // the world runs on there, the cells' upkeep taking the ATP down second by second.
    const sf::IntRect wholeField(0, 0, 1366, 768);
    const sf::Image lostShot = look("player-game-over");
    const sf::Image aSecondLater =
        waitToSee("frames drawn behind the game-over image", [&](const sf::Image& s) {
            return !sameIn(s, lostShot, atpCornerIn(wholeField));
        });
    const sf::IntRect scoreCorner = scoreCornerIn(wholeField);
    // White text under the game-over veil, which is thin at the edges but tinted.
    const auto white = [](const sf::Color& c) { return c.r > 120 && c.g > 120 && c.b > 120; };
    EXPECT_GT(countIn(lostShot, scoreCorner, white), 20) << "no score at the top right";
    // Its white pixels only: the world runs on behind the image, and a nutrient may appear there.
    int changed = 0;
    for (int y = scoreCorner.top; y < scoreCorner.top + scoreCorner.height; ++y) {
        for (int x = scoreCorner.left; x < scoreCorner.left + scoreCorner.width; ++x) {
            const sf::Color was = lostShot.getPixel(x, y), is = aSecondLater.getPixel(x, y);
            changed += (white(was) || white(is)) && was != is;
        }
    }
    EXPECT_EQ(changed, 0) << "the score moved on after the game was lost";

    // A right click on the game-over image starts a fresh play-through in a new window.
    const std::vector<unsigned long> windowsBefore = x.windowsTitled("Zymora");
    clickAt({683, 400}, rightButton);
    const std::optional<unsigned long> fresh = x.waitForNewWindow("Zymora", windowsBefore, 20);
    ASSERT_TRUE(fresh.has_value()) << readFile(errors.path);
    const sf::Clock sinceFresh;
    const std::vector<unsigned long> now = x.windowsTitled("Zymora");
    EXPECT_EQ(std::count(now.begin(), now.end(), window), 0) << "the lost window is gone";
    window = *fresh;
    ASSERT_GE(waitForField(window, "player-restarted"), 0.5);
    shot = look();
    EXPECT_FALSE(showsGameOver(shot));
    // The same seed, the same field: every play-through of the run starts from it.
    EXPECT_GT(opaqueShare(shot, cellImage, corner), 0.7) << "a different field";
    // 100 ATP, less the one cell's upkeep of the seconds since the window opened.
    const std::optional<int> freshAtp = atp(shot);
    ASSERT_TRUE(freshAtp.has_value());
    EXPECT_GE(*freshAtp, 99 - static_cast<int>(sinceFresh.getElapsedTime().asSeconds()));
    EXPECT_LE(*freshAtp, 100);

    x.requestClose(window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

} // namespace
