// The real binary heard through a real sound server (PulseAudio with a null sink), as a player
// hears it: the music, an effect, and the sound button's three settings, kept across a restart.
#include "support/BinaryFixture.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScreenReading.hpp"
#include "support/SoundServer.hpp"
#include "support/TextReading.hpp"

#include <iostream>

namespace {

// The music plays at about 0.14 RMS; silence reads 0.
constexpr double musicHeardRms = 0.03;
constexpr double nothingPeak = 0.002;

class Heard : public ZymoraBinary {
  protected:
    void SetUp() override {
        ZymoraBinary::SetUp();
        ASSERT_TRUE(server.ready()) << "PulseAudio did not come up";
        const std::string img = std::string(ZYMORA_ROOT) + "/img/";
        ASSERT_TRUE(all.loadFromFile(img + "soundAll.png"));
        ASSERT_TRUE(effectsOnly.loadFromFile(img + "soundEffects.png"));
        ASSERT_TRUE(silent.loadFromFile(img + "soundOff.png"));
        ASSERT_TRUE(background.loadFromFile(img + "bg.png"));
    }

    void start() {
        auto environment = server.clientEnvironment();
        environment["XDG_CONFIG_HOME"] = config.path;
        markGuideSeen(config.path);
        const std::optional<unsigned long> opened =
            startGame(game, ZYMORA_ROOT, errors.path, environment);
        ASSERT_TRUE(opened.has_value()) << readFile(errors.path);
        window = *opened;
        ASSERT_TRUE(waitForLook(window, [&](const sf::Image& s) {
            return s.getSize() == background.getSize() && shareMatching(s, background) > 0.5;
        })) << "waited for the field";
    }

    // Waits until the button shows the picture, which the game draws once it has taken the click.
    void expectButton(const sf::Image& picture, const char* what) {
        EXPECT_TRUE(waitForLook(window,
                                [&](const sf::Image& s) {
                                    return opaqueShare(s, picture, {4, 4}) > 0.9;
                                }))
            << "waited for the button to show " << what;
    }

    void clickAt(sf::Vector2i point) {
        ASSERT_TRUE(x.pointTo(window, point.x, point.y));
        x.click(leftButton);
    }

    static sf::Vector2i soundButton() { return cornerButtonMiddle({0, 0, 1366, 768}, 0); }

    // The first cell, probed for its selection: a small glucose may lie beside or under it.
    using CellInSight = SelectionProbe;

    // The known field's first cell: where the seed puts it, or where an order to the spot it
    // stands on left it, a step at most (a quarter second's on a loaded machine) past it.
    static std::optional<CellInSight> cellIn(const sf::Image& shot) {
        const std::optional<sf::IntRect> cell =
            cellBodyAt(shot, {0, 0, 1366, 768}, knownField::cellCorner, 160);
        if (!cell) {
            return std::nullopt;
        }
        return SelectionProbe::of(shot, *cell);
    }

    // The first cell as it stands before any click on the field, so unselected.
    std::optional<CellInSight> untouchedCell() {
        std::optional<CellInSight> found;
        waitForLook(window, [&](const sf::Image& s) {
            found = cellIn(s);
            return found.has_value();
        });
        return found;
    }

    static sf::Vector2i middleOf(const CellInSight& cell) { return cell.middle(); }

    // A point of the field more than 550 px from the cell, where the refusal's message, which
    // stands on the pointer, shows whole.
    static sf::Vector2i farFrom(const CellInSight& cell) {
        const sf::Vector2i middle = middleOf(cell);
        return {middle.x < 683 ? 1150 : 60, middle.y < 384 ? 690 : 90};
    }

    static bool selectedLook(const CellInSight& cell, const sf::Image& shot) {
        return cell.selectedIn(shot);
    }

    // The strip of the window where the refusal's message shows above the pointer at point, clear
    // of the price below it. The message shows for a second and a half, and a capture of the
    // whole window can take most of that on a loaded machine.
    static sf::IntRect refusalStrip(sf::Vector2i point) {
        return {point - sf::Vector2i(10, 26), {260, 23}};
    }

    // Whether a capture of the refusal's strip shows its message.
    bool refusalShowsIn(const sf::Image& strip) {
        return readLine(strip, {0, 0, static_cast<int>(strip.getSize().x),
                                static_cast<int>(strip.getSize().y)})
                   .text.find("enough ATP") != std::string::npos;
    }

    // Selects the first cell, which is known to be unselected, and orders it farther than the ATP
    // can pay for: refused, with the refusal's message and effect. Recorded from before the
    // clicks until the message has shown and heard says the recording has what it needs, or 5 s
    // more have passed.
    template <typename Enough>
    std::vector<float> refusedOrderHeard(const CellInSight& cell, Enough heard) {
        const sf::Vector2i middle = middleOf(cell);
        const sf::Vector2i far = farFrom(cell);
        server.startRecording();
        clickAt(middle);
        EXPECT_TRUE(waitForLook(window, [&](const sf::Image& s) { return selectedLook(cell, s); }))
            << "waited for the cell to be selected";
        EXPECT_TRUE(x.pointTo(window, far.x, far.y + 1));
        EXPECT_TRUE(x.pointTo(window, far.x, far.y)); // the price follows it: 110 ATP and more
        // The message's white words in the strip: looked for at once in every look, and only a
        // look that shows them is handed to the slower reader, within the second and a half they
        // show for.
        const sf::IntRect strip = refusalStrip(far);
        const sf::IntRect wholeStrip(0, 0, strip.width, strip.height);
        const auto words = [](const sf::Color& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
        const int whiteBefore = countIn(x.capture(window, strip), wholeStrip, words);
        x.click(leftButton);
        // Read where the reader keeps up; on a machine too loaded for it to read within the
        // message's time, its words seen appearing above the pointer say the same.
        bool read = false;
        if (!waitForLookIn(window, strip, [&](const sf::Image& s) {
                if (countIn(s, wholeStrip, words) <= whiteBefore + 40) {
                    return false;
                }
                read = refusalShowsIn(s);
                return true;
            })) {
            ADD_FAILURE() << "waited for the refusal's message: the order did not reach the game";
            x.capture(window).saveToFile(screenshotPath("heard-no-refusal"));
        } else if (!read) {
            std::cout << "the refusal's words showed; the reader was too slow to read them\n";
        }
        // Heard or not, what was recorded is for the caller to judge.
        static_cast<void>(waitUntil("the recording to hold the refusal", 5,
                                    [&] { return heard(server.heardSoFar()); }));
        return server.finishRecording();
    }

    // A refused cell stays selected: a click on it sends it where it stands, and it lets go of the
    // selection as it arrives. A few pixels off its middle: a cell ordered to the very spot it
    // stands on never sets out, so it never arrives. The cell then, once its selected rim has gone.
    std::optional<CellInSight> letGoOfTheSelection(const CellInSight& cell) {
        clickAt(middleOf(cell) + sf::Vector2i(4, 0));
        std::optional<CellInSight> found;
        const bool letGo = waitForLook(window, [&](const sf::Image& s) {
                               found = cellIn(s);
                               return found && cell.plainIn(s);
                           }).has_value();
        return letGo ? found : std::nullopt;
    }

    static void report(const char* what, const std::vector<float>& heard) {
        std::cout << what << ": RMS " << rmsOf(heard) << ", peak " << peakOf(heard) << " over "
                  << heard.size() / 2 / 44100.0 << " s\n";
    }

    SoundServer server;
    const ScratchFolder config{"config"};
    const ScratchFile errors{"stderr"};
    std::optional<GameProcess> game;
    unsigned long window = 0;
    sf::Image all, effectsOnly, silent, background;
};

TEST_F(Heard, TheMusicAnEffectAndTheSoundButtonThroughARealSoundServer) {
    start();
    expectButton(all, "music and effects");
    const std::vector<float> atStart = server.record(1.5);
    report("at start", atStart);
    EXPECT_GT(rmsOf(atStart), musicHeardRms) << "the music is not heard";

    // One click: effects only. The music stops; a refused order is heard.
    clickAt(soundButton());
    expectButton(effectsOnly, "effects only");
    const std::vector<float> quiet = server.record(1.0);
    report("effects only, nothing happening", quiet);
    EXPECT_LT(peakOf(quiet), nothingPeak) << "the music is still heard";
    const std::optional<CellInSight> cell = untouchedCell();
    ASSERT_TRUE(cell.has_value()) << "no cell in sight";
    const std::vector<float> refusal = refusedOrderHeard(
        *cell, [](const std::vector<float>& heard) { return peakOf(heard) > 0.05; });
    report("effects only, an order refused", refusal);
    EXPECT_GT(peakOf(refusal), 0.05) << "the refusal is not heard";

    // Two clicks: silent, the refusal included. Recorded until the message has come and gone, so
    // as long as the effect would have sounded and well beyond.
    clickAt(soundButton());
    expectButton(silent, "silent");
    const std::optional<CellInSight> unselected = letGoOfTheSelection(*cell);
    ASSERT_TRUE(unselected.has_value()) << "waited for the cell to let go of the selection";
    const sf::Vector2i far = farFrom(*unselected);
    const std::vector<float> silentRefusal =
        refusedOrderHeard(*unselected, [&](const std::vector<float>&) {
            return !refusalShowsIn(x.capture(window, refusalStrip(far)));
        });
    report("silent, an order refused", silentRefusal);
    EXPECT_LT(peakOf(silentRefusal), nothingPeak) << "something is heard";

    // A new start with the same settings folder is still silent.
    x.requestClose(window);
    ASSERT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    start();
    expectButton(silent, "silent after a restart");
    const std::vector<float> restarted = server.record(1.5);
    report("silent, after a restart", restarted);
    EXPECT_LT(peakOf(restarted), nothingPeak) << "something is heard after the restart";

    // One more click brings everything back.
    clickAt(soundButton());
    expectButton(all, "music and effects again");
    const std::vector<float> back = server.record(1.5);
    report("music and effects again", back);
    EXPECT_GT(rmsOf(back), musicHeardRms) << "the music did not come back";

    x.requestClose(window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    EXPECT_EQ(readFile(errors.path).find("zymora:"), std::string::npos) << readFile(errors.path);
}

} // namespace
