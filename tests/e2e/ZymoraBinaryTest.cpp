// The real zymora binary in a real window on the test's X display, watched and spoken to as a
// player and a window manager would.
#include "support/BinaryFixture.hpp"
#include "support/Commands.hpp"
#include "support/ScreenReading.hpp"

#include <SFML/System/Clock.hpp>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

TEST_F(ZymoraBinary, OpensItsWindowDrawsTheFieldAndClosesWithExitCodeZero) {
    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    const std::optional<unsigned long> window = startGame(game, ZYMORA_ROOT, errors.path);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    EXPECT_EQ(x.windowSize(*window), sf::Vector2u(1366, 768));
    EXPECT_GE(waitForField(*window, "field"), 0.8) << "the background is not what the window shows";
    EXPECT_TRUE(x.hasIcon(*window)); // set before the set-up, so by now

    x.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

TEST_F(ZymoraBinary, ShowsTheBossWithItsFullLifeBar) {
    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    const std::optional<unsigned long> window = startGame(game, ZYMORA_ROOT, errors.path);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    ASSERT_GE(waitForField(*window, "boss"), 0.5);
    const sf::Image shot = x.capture(*window);

    // On the known field nothing covers the boss but its bar.
    // The bar: 100 red pixels inside the frame at (643, 444), 2 px in from its left edge.
    const sf::Color red(255, 0, 0);
    const unsigned barRow = 444 + 7;
    EXPECT_NE(shot.getPixel(643 + 1, barRow), red);
    int redPixels = 0;
    for (unsigned x = 645; x < 745; ++x) {
        redPixels += shot.getPixel(x, barRow) == red ? 1 : 0;
    }
    EXPECT_EQ(redPixels, 100);
    EXPECT_NE(shot.getPixel(745, barRow), red);

    // The boss itself at (547, 218): opaque pixels of its image show unchanged.
    sf::Image boss;
    ASSERT_TRUE(boss.loadFromFile(std::string(ZYMORA_ROOT) + "/img/boss.png"));
    int same = 0;
    int opaque = 0;
    for (unsigned y = 0; y < boss.getSize().y; y += 7) {
        for (unsigned x = 0; x < boss.getSize().x; x += 7) {
            if (boss.getPixel(x, y).a == 255) {
                ++opaque;
                same += shot.getPixel(547 + x, 218 + y) == boss.getPixel(x, y) ? 1 : 0;
            }
        }
    }
    ASSERT_GT(opaque, 400);
    // Only the bar may lie over it: no nutrient is ever placed there.
    EXPECT_GT(same, opaque * 9 / 10);

    x.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0));
}

// A first start shows the guide over a world that stands still at its first frame: the picture is
// the field the seed gives, and stays as it is.
TEST_F(ZymoraBinary, TheSameSeedShowsTheSameFirstPictureToThePixel) {
    std::vector<sf::Image> shots;
    for (const char* seed : {"42", "42", "43"}) {
        const ScratchFolder config("config");
        const ScratchFile errors("stderr");
        std::optional<GameProcess> game;
        const std::optional<unsigned long> window =
            startGame(game, ZYMORA_ROOT, errors.path, {{"XDG_CONFIG_HOME", config.path}},
                      gameBinary(), {"--seed", seed});
        ASSERT_TRUE(window.has_value()) << readFile(errors.path);
        // Shown twice alike: the still picture, drawn again now and then, and nothing moving.
        sf::Image last = x.capture(*window);
        ASSERT_TRUE(waitUntil("the same picture twice", 10, [&] {
            const sf::Image now = x.capture(*window);
            const bool still = now.getSize() == sf::Vector2u(1366, 768) &&
                               sameIn(now, last, {0, 0, 1366, 768}) && fieldIn(now).has_value();
            last = now;
            return still;
        }));
        shots.push_back(last);
        x.requestClose(*window);
        EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    }
    shots[0].saveToFile(screenshotPath("seed-42"));
    EXPECT_TRUE(sameIn(shots[0], shots[1], {0, 0, 1366, 768})) << "seed 42 showed two pictures";
    EXPECT_FALSE(sameIn(shots[0], shots[2], {0, 0, 1366, 768})) << "seeds 42 and 43 look alike";
}

// Runs the binary with arguments and no display at all: a game that tried to open its window
// would fail there, and say so on its standard error.
Ran runAlone(const std::string& arguments) {
    return runCommand("env -u DISPLAY -u WAYLAND_DISPLAY '" + gameBinary() + "' " + arguments, 10);
}

TEST_F(ZymoraBinary, AnswersHelpAndVersionAndRefusesAWrongCommandLineBeforeAnythingStarts) {
    const ScratchFile notARecording("not-a-recording.replay");
    writeFile(notARecording.path, "ZYMORA? no: a few bytes of something else\n");
    const std::string missing = notARecording.path + ".gone";
    const struct {
        std::string arguments;
        int status;
        std::string outputStarts;
        std::string errorsStart;
    } cases[] = {
        {"--help", 0, "Usage: zymora [OPTION]...\n", ""},
        {"--seed 42 -h", 0, "Usage: zymora [OPTION]...\n", ""},
        {"--version", 0, "zymora " ZYMORA_VERSION "\n", ""},
        {"--bogus", 2, "", "zymora: unrecognised option '--bogus'\nUsage: zymora [OPTION]...\n"},
        {"--seed x", 2, "",
         "zymora: 'x' is not a seed: a whole number from 0 to 4294967295\nUsage: zymora"},
        {"--seed", 2, "", "zymora: option '--seed' needs a number\nUsage: zymora"},
        {"--speed fast", 2, "",
         "zymora: 'fast' is not a speed: normal, relaxed or gentle\nUsage: zymora"},
        // A recording to watch that cannot be watched ends the start as a wrong option does.
        {"--replay '" + missing + "'", 2, "", "zymora: " + missing + " cannot be found\n"},
        {"--replay '" + notARecording.path + "'", 2, "",
         "zymora: " + notARecording.path + " is not a Zymora recording\n"},
    };
    for (const auto& c : cases) {
        const Ran ran = runAlone(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.arguments << ": " << ran.errors;
        EXPECT_EQ(ran.output.rfind(c.outputStarts, 0), 0u) << c.arguments << ": " << ran.output;
        if (c.outputStarts.empty()) {
            EXPECT_EQ(ran.output, "") << c.arguments;
        }
        EXPECT_EQ(ran.errors.rfind(c.errorsStart, 0), 0u) << c.arguments << ": " << ran.errors;
        if (c.errorsStart.empty()) {
            EXPECT_EQ(ran.errors, "") << c.arguments;
        }
    }
}

TEST_F(ZymoraBinary, RunsSilentAndCoolWithoutAnAudioDevice) {
    const ScratchFile errors("stderr");
    // Without ALSOFT_DRIVERS, OpenAL looks for real sound hardware, and this machine has none.
    std::optional<GameProcess> game;
    const std::optional<unsigned long> window =
        startGame(game, ZYMORA_ROOT, errors.path, {{"ALSOFT_DRIVERS", std::nullopt}});
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    const sf::Clock played;
    sf::sleep(sf::seconds(5)); // not a wait for anything: the span its CPU time is measured over
    x.requestClose(*window);
    ASSERT_EQ(game->waitForExit(), std::optional<int>(0));
    const double seconds = played.getElapsedTime().asSeconds();

    const std::size_t written = fs::file_size(errors.path);
    std::cout << "stderr: " << written << " bytes; CPU: " << game->cpuSeconds() << " s in "
              << seconds << " s of play\n";
    RecordProperty("stderr_bytes", static_cast<int>(written));
    RecordProperty("cpu_milliseconds", static_cast<int>(game->cpuSeconds() * 1000));
    EXPECT_LT(written, 10u * 1024u) << readFile(errors.path).substr(0, 2000);
    // Drawing the world 60 times a second in software costs about half a core, and most of one in
    // the sanitizer build (the game under test is not the one these tests were built with); a
    // busy music thread would add a whole core on top.
    const bool sanitized = gameBinary() != ZYMORA_BUILD_DIR "/zymora";
    EXPECT_LT(game->cpuSeconds(), (sanitized ? 1.25 : 0.75) * seconds);
}

TEST_F(ZymoraBinary, StopsWithOneClearLineWhenItsImagesAreMissing) {
    const PartialInstall install({"font", "song"});
    const ScratchFile errors("stderr");
    GameProcess game(gameBinary(), install.path(), errors.path);
    const std::optional<int> exitCode = game.waitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "still running without its images";
    EXPECT_NE(*exitCode, 0);
    const std::string said = readFile(errors.path);
    EXPECT_NE(
        said.find("zymora: cannot find img/menu.png; start the game with its launcher, zymora, "
                  "or from the folder that holds img/, font/ and song/\n"),
        std::string::npos)
        << said;
}

TEST_F(ZymoraBinary, RunsOnWithoutItsFontMusicAndIcon) {
    const PartialInstall install({"img"});
    fs::remove(fs::path(install.path()) / "img" / "icon.png");
    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    const std::optional<unsigned long> window = startGame(game, install.path(), errors.path);
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    EXPECT_GE(waitForField(*window, "field-without-font"), 0.8);
    EXPECT_TRUE(game->running());
    EXPECT_FALSE(x.hasIcon(*window));
    x.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
}

// What can lie at an asset's path that is not a file: SFML's loaders spin on a folder and block
// on a FIFO, so the game must not hand either to them.
enum class Oddity { Folder, Fifo };

void putInPlaceOf(const fs::path& file, Oddity oddity) {
    fs::remove(file);
    if (oddity == Oddity::Folder) {
        fs::create_directory(file);
    } else {
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
    }
}

// The loader's own table (AssetFileTest) tries each oddity at each kind of asset; here the real
// game meets them all at once, and then each asset the other oddity.
TEST_F(ZymoraBinary, AFolderOrAFifoInPlaceOfTheMusicAnEffectTheFontOrTheIconIsPassedOver) {
    const char* assets[] = {"song/song.ogg", "song/refusal.ogg", "font/trebuc.ttf", "img/icon.png"};
    for (const bool swapped : {false, true}) {
        const PartialInstall install({"img", "font", "song"});
        std::string what;
        for (std::size_t i = 0; i < std::size(assets); ++i) {
            const bool folder = (i % 2 == 0) != swapped;
            putInPlaceOf(fs::path(install.path()) / assets[i],
                         folder ? Oddity::Folder : Oddity::Fifo);
            what += std::string(folder ? " a folder" : " a FIFO") + " at " + assets[i];
        }
        const ScratchFile errors("stderr");
        std::optional<GameProcess> game;
        const sf::Clock started;
        const std::optional<unsigned long> window = startGame(game, install.path(), errors.path);
        ASSERT_TRUE(window.has_value()) << what << ": no window\n" << readFile(errors.path);
        EXPECT_LT(started.getElapsedTime().asSeconds(), 10.f) << what;
        EXPECT_GE(waitForField(*window, "odd-asset"), 0.5) << what;
        x.requestClose(*window);
        EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << what;
    }
}

// Every file the game keeps, damaged at once: each costs one line and is passed over, the game
// plays, and the settings it keeps on the way out replace what lay in their place.
TEST_F(ZymoraBinary, DamagedKeptFilesAndAnUnusableReplaysFolderCostALineEachAndNotTheGame) {
    const ScratchFolder config("config"), data("data"), state("state");
    for (const std::string& folder : {config.path, data.path, state.path}) {
        fs::create_directories(folder + "/zymora");
    }
    const std::string ours = config.path + "/zymora/";
    fs::create_directory(ours + "window");
    ASSERT_EQ(mkfifo((ours + "sound").c_str(), 0600), 0);
    fs::create_directory(ours + "guide");
    ASSERT_EQ(mkfifo((ours + "speed").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((data.path + "/zymora/best-score").c_str(), 0600), 0);
    // A file where the replays folder goes: no recording can be kept.
    ASSERT_TRUE(writeFile(state.path + "/zymora/replays", "not a folder\n"));

    const ScratchFile errors("stderr");
    std::optional<GameProcess> game;
    const sf::Clock started;
    const std::optional<unsigned long> window = startGame(game, ZYMORA_ROOT, errors.path,
                                                          {{"XDG_CONFIG_HOME", config.path},
                                                           {"XDG_DATA_HOME", data.path},
                                                           {"XDG_STATE_HOME", state.path}});
    ASSERT_TRUE(window.has_value()) << readFile(errors.path);
    EXPECT_LT(started.getElapsedTime().asSeconds(), 10.f);
    // The guide's mark unread, the guide shows, over a world that stands still: the game runs on.
    EXPECT_TRUE(game->waitUntilRanOn(1, 0.02, 10)) << "the game stalled";
    x.requestClose(*window);
    EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);

    const std::string said = readFile(errors.path);
    const std::string lines[] = {
        "zymora: ignoring the sound setting in " + ours + "sound: not a regular file\n",
        "zymora: ignoring the speed setting in " + ours + "speed: not a regular file\n",
        "zymora: ignoring the window's size in " + ours + "window: not a regular file\n",
        "zymora: ignoring the best score in " + data.path +
            "/zymora/best-score: not a regular file\n",
        "zymora: ignoring the guide's mark in " + ours + "guide: not a regular file\n",
        "zymora: cannot keep recordings in " + state.path + "/zymora/replays: Not a directory\n",
    };
    for (const std::string& line : lines) {
        const std::size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << "missing: " << line << said;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "twice: " << line;
    }
    std::istringstream all(said);
    int ourLines = 0;
    for (std::string line; std::getline(all, line);) {
        ourLines += line.rfind("zymora:", 0) == 0;
    }
    EXPECT_EQ(ourLines, static_cast<int>(std::size(lines))) << said;
    // Its size, kept as the window closed, stands where the folder stood.
    EXPECT_TRUE(fs::is_regular_file(ours + "window")) << "the window's size was not kept";
}

TEST_F(ZymoraBinary, AFolderOrAFifoInPlaceOfAnImageStopsTheGameWithItsLine) {
    for (const Oddity oddity : {Oddity::Folder, Oddity::Fifo}) {
        const PartialInstall install({"img", "font", "song"});
        putInPlaceOf(fs::path(install.path()) / "img/bg.png", oddity);
        const ScratchFile errors("stderr");
        GameProcess game(gameBinary(), install.path(), errors.path);
        EXPECT_EQ(game.waitForExit(), std::optional<int>(1)) << "still running or crashed";
        const std::string said = readFile(errors.path);
        EXPECT_NE(said.find("zymora: img/bg.png is not a readable image; rebuild the assets with "
                            "bash tools/make_assets.sh, or reinstall the game\n"),
                  std::string::npos)
            << said;
    }
}

} // namespace
