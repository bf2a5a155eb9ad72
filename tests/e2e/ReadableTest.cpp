// What a player must read, read off the real game's window by a text reader standing in for the
// eye (Debian's tesseract, on the part of a shot enlarged 4 times in grey, with no thresholding):
// the first cell's number, the ATP counter, the price of a move and what its way brings, and the
// menu's words lit and unlit; in a window of 1366 by 768, one of 1224 by 688, and fullscreen on a
// 1920 by 1080 monitor. On the known field, played gentle so that it stays as the seed laid it
// out for as long as the prices' readings take.
#include "support/BinaryFixture.hpp"
#include "support/ScratchHome.hpp"
#include "support/TextReading.hpp"

#include <cmath>

namespace {

class Readable : public ZymoraBinary {
  protected:
    void SetUp() override { markGuideSeen(config.path); }

    // Waits until the window is size and shows the field fitted in it; where the field stands.
    std::optional<sf::IntRect> waitForSize(XSession& screen, unsigned long window,
                                           sf::Vector2u size) {
        const std::optional<sf::Image> shot = waitForLookOn(
            screen, window, [&](const sf::Image& s) { return s.getSize() == size && fitted(s); });
        if (!shot) {
            ADD_FAILURE() << "waited for the window at " << size.x << 'x' << size.y << " with the "
                          << "field fitted; it is " << screen.windowSize(window).x << 'x'
                          << screen.windowSize(window).y;
            return std::nullopt;
        }
        return fieldIn(*shot);
    }

    // The part of a shot around the field point p: half of size on each side, in field pixels.
    static sf::IntRect around(const sf::IntRect& field, sf::Vector2f p, sf::Vector2f size) {
        return onScreen(field, sf::FloatRect(p - size / 2.f, size));
    }

    // Whether what the reader made of a part holds word, keeping what it saw when it does not.
    static void expectWord(const ReadText& read, const std::string& word, const std::string& name) {
        if (read.text.find(word) == std::string::npos) {
            ADD_FAILURE() << name << " read \"" << read.text << "\"; what the reader saw is "
                          << read.keep("unread-" + name);
        }
    }

    // Looks at the first cell as its number counts down, one for each of five values (a reader
    // reads one picture alike every time, so a look at the same number again tells nothing new),
    // resting with nothing earned or spent: its number reads as its life, which is its ATP less 5
    // (it lived 95 s when ATP stood at 100, and both fall by a second each second), and the
    // counter reads as the ATP. Read all at once, once taken.
    void readTheCellsNumber(XSession& screen, unsigned long window, const sf::IntRect& field,
                            const std::string& size) {
        const sf::Vector2f middle(knownField::cellMiddle());
        const sf::IntRect plate = around(field, middle, {24.f, 15.f});
        // Once the counter reads, the window shows a whole frame at its new size.
        EXPECT_TRUE(
            waitForLookOn(
                screen, window,
                [&](const sf::Image& s) {
                    return numberAfter(readLine(s, atpCornerIn(field)).text, "ATP:").has_value();
                })
                .has_value())
            << size << ": the ATP counter never read";
        constexpr int lookCount = 5;
        std::vector<sf::Image> looks{screen.capture(window)};
        while (looks.size() < lookCount) {
            const sf::Image& last = looks.back();
            const std::optional<sf::Image> next =
                waitForLookOn(screen, window, [&](const sf::Image& s) {
                    return s.getSize() == last.getSize() && !sameIn(s, last, plate);
                });
            ASSERT_TRUE(next.has_value()) << size << ": the number stood at one value for 10 s";
            looks.push_back(*next);
        }
        std::vector<TextPart> parts;
        for (const sf::Image& look : looks) {
            parts.push_back({look, atpCornerIn(field)});
            // Its place: the plate it stands on, at the cell's middle.
            parts.push_back({look, plate, Reading::Word});
        }
        const std::vector<ReadText> read = readLines(parts);
        int right = 0, counterRead = 0;
        for (int look = 0; look < lookCount; ++look) {
            const ReadText& counter = read[2 * look];
            const ReadText& number = read[2 * look + 1];
            const std::optional<int> atp = numberAfter(counter.text, "ATP:");
            const std::optional<int> life = numberIn(number.text);
            counterRead += atp.has_value();
            right += atp && life && *life == *atp - 5;
            if (!atp) {
                counter.keep("unread-counter-" + size + "-" + std::to_string(look));
            } else if (!life || *life != *atp - 5) {
                number.keep("unread-number-" + size + "-" + std::to_string(look));
                std::cout << size << ": the number read \"" << number.text << "\" at ATP " << *atp
                          << '\n';
            }
        }
        EXPECT_EQ(counterRead, lookCount) << size << ": the ATP counter";
        EXPECT_GE(right, lookCount - 1) << size << ": the first cell's number read right in "
                                        << right << " of " << lookCount << " looks";
    }

    // The menu opened on the cell's lower right, clear of its number: its entries read, unlit and
    // lit. Closed again with nothing performed: opened again, then a click anywhere.
    void readTheMenu(XSession& screen, unsigned long window, const sf::IntRect& field,
                     const std::string& size) {
        const sf::Vector2i at = knownField::cellCorner + sf::Vector2i(56, 50);
        const sf::Vector2i onScreenAt = onScreen(field, sf::Vector2f(at));
        ASSERT_TRUE(screen.pointTo(window, onScreenAt.x, onScreenAt.y));
        screen.click(3);
        const sf::Vector2f divide(static_cast<float>(at.x) + 50.f, static_cast<float>(at.y) + 18.f);
        const sf::Vector2f remove = divide + sf::Vector2f(0.f, 37.f);
        const auto entry = [&](sf::Vector2f middle) { return around(field, middle, {96.f, 33.f}); };
        // Both unlit in the first look at it; what the reader made of Remove there.
        std::vector<ReadText> unlit;
        std::optional<sf::Image> shot = waitForLookOn(screen, window, [&](const sf::Image& s) {
            unlit = readLines({{s, entry(divide)}, {s, entry(remove)}});
            return unlit[0].text.find("Divide") != std::string::npos;
        });
        ASSERT_TRUE(shot.has_value()) << size << ": no menu read";
        expectWord(unlit[1], "Remove", size + "-remove-unlit");
        shot->saveToFile(screenshotPath("readable-menu-" + size));
        for (const auto& [point, word, other, otherWord] :
             {std::tuple{divide, "Divide", remove, "Remove"},
              std::tuple{remove, "Remove", divide, "Divide"}}) {
            const sf::Vector2i pointer = onScreen(field, point);
            ASSERT_TRUE(screen.pointTo(window, pointer.x, pointer.y));
            // Lit, its plate turns light under the pointer; its words read dark on it.
            const std::optional<sf::Image> lit =
                waitForLookOn(screen, window, [&](const sf::Image& s) {
                    const sf::IntRect plate = entry(point);
                    return countIn(s, {plate.left + 4, plate.top + 2, 6, 6},
                                   [](const sf::Color& c) { return c.r + c.g + c.b > 450; }) == 36;
                });
            ASSERT_TRUE(lit.has_value()) << size << ": " << word << " never lit";
            const std::vector<ReadText> read =
                readLines({{*lit, entry(point)}, {*lit, entry(other)}});
            expectWord(read[0], word, size + "-" + word + "-lit");
            expectWord(read[1], otherWord, size + "-" + otherWord + "-unlit");
        }
        ASSERT_TRUE(screen.pointTo(window, onScreenAt.x, onScreenAt.y));
        screen.click(3); // opened again: nothing lit
        const sf::Vector2i away = onScreen(field, {683.f, 120.f});
        ASSERT_TRUE(screen.pointTo(window, away.x, away.y));
        screen.click(1);
        ASSERT_TRUE(waitForLookOn(screen, window,
                                  [&](const sf::Image& s) {
                                      return readLine(s, entry(divide)).text.find("Divide") ==
                                             std::string::npos;
                                  })
                        .has_value())
            << size << ": the menu stayed open";
    }

    // With the cell selected, the pointer on the small glucose below it: the price of the move
    // there and the 30 the glucose brings, beside the pointer.
    void readThePriceOverTheGlucose(XSession& screen, unsigned long window,
                                    const sf::IntRect& field, const std::string& size) {
        const sf::Vector2i glucose = knownField::smallGlucoseCorner + sf::Vector2i(8, 8);
        const sf::Vector2i pointer = onScreen(field, sf::Vector2f(glucose));
        ASSERT_TRUE(screen.pointTo(window, pointer.x, pointer.y));
        // As the game prices it: a fifth of the way from the cell's corner to the point.
        const sf::Vector2f d = sf::Vector2f(glucose - knownField::cellCorner);
        const int price = static_cast<int>(
            static_cast<double>(static_cast<float>(std::sqrt(d.x * d.x + d.y * d.y))) / 5.0);
        const sf::IntRect label =
            onScreen(field, sf::FloatRect(static_cast<float>(glucose.x) + 10.f,
                                          static_cast<float>(glucose.y) - 4.f, 130.f, 30.f));
        std::string last;
        const std::optional<sf::Image> shot =
            waitForLookOn(screen, window, [&](const sf::Image& s) {
                last = readLine(s, label).text;
                return numberAfter(last, "cost") == std::optional<int>(price) &&
                       last.find("+30") != std::string::npos;
            });
        if (!shot) {
            screen.capture(window).saveToFile(screenshotPath("unread-price-shot-" + size));
            ADD_FAILURE() << size << ": beside the pointer read \"" << last << "\" for cost "
                          << price << " and +30; what the reader saw is "
                          << readLine(screen.capture(window), label).keep("unread-price-" + size);
        } else {
            shot->saveToFile(screenshotPath("readable-price-" + size));
        }
    }

    // The menu and the numbers, at a size whose price has been read.
    void readTheRest(XSession& screen, unsigned long window, const sf::IntRect& field,
                     const std::string& size) {
        SCOPED_TRACE(size);
        readTheMenu(screen, window, field, size);
        readTheCellsNumber(screen, window, field, size);
    }

    const ScratchFolder config{"config"};
    const ScratchFile errors{"stderr"};
    std::optional<GameProcess> game;
};

TEST_F(Readable, TheNumbersThePriceAndTheMenuReadInAnyWindowAndFullscreen) {
    const Desktop desktop(1920, 1080);
    ASSERT_TRUE(desktop.ready()) << "Xvfb and openbox did not come up";
    XSession screen(desktop);
    std::map<std::string, std::optional<std::string>> environment = desktop.environment();
    environment["XDG_CONFIG_HOME"] = config.path;
    const std::optional<unsigned long> window =
        startOn(screen, game, ZYMORA_ROOT, errors.path, environment, gameBinary(),
                {knownField::seedOption, "--speed", "gentle"});
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);

    // The prices first, at every size: the way to the glucose is clear for the first 20 s of the
    // world's time.
    std::optional<sf::IntRect> field = waitForSize(screen, *window, {1366, 768});
    ASSERT_TRUE(field.has_value());
    const sf::IntRect windowed = *field;
    // Selected by a click, it stays so, free, to the end: its price follows the pointer.
    const sf::Vector2i middle = onScreen(*field, sf::Vector2f(knownField::cellMiddle()));
    ASSERT_TRUE(screen.pointTo(*window, middle.x, middle.y));
    screen.click(1);
    readThePriceOverTheGlucose(screen, *window, *field, "1366x768");

    screen.resize(*window, 1224, 688);
    field = waitForSize(screen, *window, {1224, 688});
    ASSERT_TRUE(field.has_value());
    const sf::IntRect smaller = *field;
    readThePriceOverTheGlucose(screen, *window, *field, "1224x688");

    screen.key("F11");
    field = waitForSize(screen, *window, {1920, 1080});
    ASSERT_TRUE(field.has_value());
    readThePriceOverTheGlucose(screen, *window, *field, "fullscreen-1920x1080");
    // The prices read, the rest needs no field as the seed laid it out: back to normal speed, the
    // speed button's next, so that the cell's number counts down a value a second.
    const sf::Vector2i speedButton = cornerButtonMiddle(*field, 3);
    ASSERT_TRUE(screen.pointTo(*window, speedButton.x, speedButton.y));
    screen.click(leftButton);
    readTheRest(screen, *window, *field, "fullscreen-1920x1080");

    screen.key("F11");
    ASSERT_TRUE(waitForSize(screen, *window, {1224, 688}).has_value());
    readTheRest(screen, *window, smaller, "1224x688");

    screen.resize(*window, 1366, 768);
    ASSERT_TRUE(waitForSize(screen, *window, {1366, 768}).has_value());
    readTheRest(screen, *window, windowed, "1366x768");

    screen.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

} // namespace
