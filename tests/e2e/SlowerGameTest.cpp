// A slower game as a player asks for it: --speed for a run, and the speed button, whose choice is
// kept; what a gentle run's recording says of its time. On the known field.
#include "support/BinaryFixture.hpp"
#include "support/Recordings.hpp"
#include "support/ScratchHome.hpp"
#include "support/TextReading.hpp"

namespace {

class SlowerGame : public ZymoraBinary {
  protected:
    void SetUp() override {
        ZymoraBinary::SetUp();
        markGuideSeen(config.path);
        for (const auto& [name, image] :
             {std::pair{"speedNormal", &normal}, std::pair{"speedRelaxed", &relaxed},
              std::pair{"speedGentle", &gentle}}) {
            ASSERT_TRUE(image->loadFromFile(std::string(ZYMORA_ROOT) + "/img/" + name + ".png"));
        }
    }

    std::map<std::string, std::optional<std::string>> home() const {
        return {{"XDG_CONFIG_HOME", config.path},
                {"XDG_STATE_HOME", state.path},
                {"XDG_DATA_HOME", data.path}};
    }

    // Starts the game on the known field with the arguments after the seed, and waits for its
    // field; the window.
    unsigned long start(const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{knownField::seedOption};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const std::optional<unsigned long> window =
            startGame(game, ZYMORA_ROOT, errors.path, home(), gameBinary(), arguments);
        EXPECT_TRUE(window.has_value()) << readFile(errors.path);
        return window.value_or(0);
    }

    // Waits until the speed button shows image; whether it did.
    bool buttonShows(unsigned long window, const sf::Image& image) {
        const sf::Vector2i corner(3 * 48 + 4, 4);
        return waitForLookIn(window, {corner.x, corner.y, 40, 40},
                             [&](const sf::Image& shot) {
                                 return opaqueShare(shot, image, {0, 0}) > 0.95;
                             })
            .has_value();
    }

    void close(unsigned long window) {
        x.requestClose(window);
        EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    }

    const ScratchFolder config{"config"}, state{"state"}, data{"data"};
    const ScratchFile errors{"stderr"};
    std::optional<GameProcess> game;
    sf::Image normal, relaxed, gentle;
};

TEST_F(SlowerGame, AGentleRunMovesTheWorldHalfAsFarAsTheTimePlayedAndLeavesTheKeptChoice) {
    const sf::Clock sinceStart;
    unsigned long window = start({"--speed", "gentle"});
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(buttonShows(window, gentle)) << "the button shows the speed that plays";
    // Ten seconds of play, read off the score as a player reads it: about 60 a second. It grows
    // every frame, so each reading is of a new picture: read twice a second, as a player glances.
    std::optional<ReadText> read;
    std::optional<sf::Clock> sinceRead;
    const std::optional<sf::Image> tenSeconds = waitForLookIn(
        window, {1150, 0, 216, 44},
        [&](const sf::Image& shot) {
            if (sinceRead && sinceRead->getElapsedTime() < sf::milliseconds(500)) {
                return false;
            }
            sinceRead.emplace();
            read = readLine(shot, {0, 0, 216, 44});
            const std::optional<int> score = numberAfter(read->text, "Score:");
            return score && *score >= 600;
        },
        30);
    ASSERT_TRUE(tenSeconds.has_value())
        << "the score read \"" << read->text << "\", kept in " << read->keep("slower-game-score");
    // The reader takes the "\u00bd" for something else, and reads the word beside it.
    EXPECT_NE(read->text.find("speed Score:"), std::string::npos)
        << "the HUD names the speed beside the score: \"" << read->text << "\"";
    close(window);
    const double ranMs = sinceStart.getElapsedTime().asMilliseconds();

    const std::optional<std::string> recording = onlyRecordingIn(state.path);
    ASSERT_TRUE(recording.has_value()) << "no single recording in " << state.path;
    const Checked checked = checkRecordingBy(*recording);
    ASSERT_EQ(checked.status, 0) << checked.line;
    EXPECT_NE(checked.line.find(", at gentle speed\n"), std::string::npos) << checked.line;
    // The score counts the time played, one for each frame of 10 to 19 ms; the world's own time
    // is half of it, 8 ms or so a point, and nowhere near the 16 of normal speed.
    const std::optional<int> score = scoreIn(checked.line);
    const std::optional<double> worldSeconds = worldSecondsIn(checked.line);
    ASSERT_TRUE(score && worldSeconds) << checked.line;
    EXPECT_GE(*score, 600) << checked.line;
    EXPECT_LE(*score, ranMs / 10) << checked.line;
    EXPECT_GE(*worldSeconds * 1000 / *score, 4.5) << checked.line;
    EXPECT_LE(*worldSeconds * 1000 / *score, 8.6) << checked.line;
    EXPECT_FALSE(fs::exists(config.path + "/zymora/speed")) << "--speed kept a choice";

    // Without the option the kept choice plays: normal, none being kept; the button turns it to
    // relaxed, and the next start keeps playing it.
    window = start();
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(buttonShows(window, normal));
    const ReadText normalHud = readLine(x.capture(window, {1150, 0, 216, 44}), {0, 0, 216, 44});
    EXPECT_EQ(normalHud.text.find("speed"), std::string::npos)
        << "at normal speed the HUD says nothing of it: \"" << normalHud.text << "\"";
    const sf::Vector2i button = cornerButtonMiddle({0, 0, 1366, 768}, 3);
    ASSERT_TRUE(x.pointTo(window, button.x, button.y));
    x.click(1);
    EXPECT_TRUE(buttonShows(window, relaxed));
    EXPECT_EQ(readFile(config.path + "/zymora/speed"), "relaxed\n");
    close(window);
    window = start();
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(buttonShows(window, relaxed)) << "the choice was not kept";
    ASSERT_TRUE(x.pointTo(window, button.x, button.y));
    x.click(1);
    EXPECT_TRUE(buttonShows(window, gentle));
    x.click(1);
    EXPECT_TRUE(buttonShows(window, normal)) << "the button turns round to normal";
    close(window);
    EXPECT_EQ(readFile(config.path + "/zymora/speed"), "normal\n");
}

} // namespace
