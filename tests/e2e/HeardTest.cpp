// The real binary heard through a real sound server (PulseAudio with a null sink), as a player
// hears it: the music, an effect, and the sound button's three settings, kept across a restart.
#include "support/BinaryFixture.hpp"
#include "support/ScratchHome.hpp"
#include "support/ScreenReading.hpp"
#include "support/SoundServer.hpp"

#include <iostream>

namespace {

constexpr int left = 1;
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
        x.pointTo(window, point.x, point.y);
        x.click(left);
    }

    // Selects the first cell and orders it farther than 100 ATP can pay for: refused, with the
    // refusal's effect. Recorded from before the clicks to a while after.
    std::vector<float> refusedOrderHeard() {
        const std::optional<sf::IntRect> cell =
            boxOf(x.capture(window), {48, 48, 1318, 720}, cellGreen);
        EXPECT_TRUE(cell.has_value()) << "no cell in sight";
        if (!cell) {
            return {};
        }
        const sf::Vector2i middle(cell->left + cell->width / 2, cell->top + cell->height / 2);
        const sf::Vector2i far(middle.x < 683 ? middle.x + 640 : middle.x - 640, middle.y);
        server.startRecording();
        clickAt(middle);
        x.pointTo(window, far.x, far.y); // the price follows the pointer: 128 ATP and more
        x.pointTo(window, far.x, far.y + 1);
        x.click(left);
        sf::sleep(sf::milliseconds(1200)); // not a wait: the span recorded
        return server.finishRecording();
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
    clickAt({20, 20});
    expectButton(effectsOnly, "effects only");
    const std::vector<float> quiet = server.record(1.0);
    report("effects only, nothing happening", quiet);
    EXPECT_LT(peakOf(quiet), nothingPeak) << "the music is still heard";
    const std::vector<float> refusal = refusedOrderHeard();
    report("effects only, an order refused", refusal);
    EXPECT_GT(peakOf(refusal), 0.05) << "the refusal is not heard";

    // Two clicks: silent, the refusal included.
    clickAt({20, 20});
    expectButton(silent, "silent");
    const std::vector<float> silentRefusal = refusedOrderHeard();
    report("silent, an order refused", silentRefusal);
    EXPECT_LT(peakOf(silentRefusal), nothingPeak) << "something is heard";

    // A new start with the same settings folder is still silent.
    x.requestClose(window);
    ASSERT_EQ(game->waitForExit(5.0), std::optional<int>(0)) << readFile(errors.path);
    start();
    expectButton(silent, "silent after a restart");
    const std::vector<float> restarted = server.record(1.5);
    report("silent, after a restart", restarted);
    EXPECT_LT(peakOf(restarted), nothingPeak) << "something is heard after the restart";

    // One more click brings everything back.
    clickAt({20, 20});
    expectButton(all, "music and effects again");
    const std::vector<float> back = server.record(1.5);
    report("music and effects again", back);
    EXPECT_GT(rmsOf(back), musicHeardRms) << "the music did not come back";

    x.requestClose(window);
    EXPECT_EQ(game->waitForExit(5.0), std::optional<int>(0)) << readFile(errors.path);
    EXPECT_EQ(readFile(errors.path).find("zymora:"), std::string::npos) << readFile(errors.path);
}

} // namespace
