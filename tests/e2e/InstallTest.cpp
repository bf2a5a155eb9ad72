// The game installed as a player gets it: into a prefix of its own with cmake --install, and as
// a Debian package built by CPack; started through its launcher from a folder that has nothing
// to do with it.
#include "support/BinaryFixture.hpp"
#include "support/Commands.hpp"

#include "assets/GameAssets.hpp"
#include "audio/GameSounds.hpp"

#include <SFML/Graphics/Image.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <sstream>

namespace {

// Runs a shell command with its output kept in the file output, for the checks to read back; its
// exit status. Five minutes covers the longest, the game's build for the package.
int run(const std::string& command, const std::string& output) {
    const Ran ran = runCommand(command, 300, Errors::WithOutput);
    writeFile(output, ran.output);
    return ran.status;
}

// Every file the game opens, relative to its working folder.
std::vector<std::string> filesTheGameLoads() {
    std::vector<std::string> files;
    for (const TextureFile& file : textureFiles) {
        files.emplace_back(file.path);
    }
    files.insert(files.end(), {iconFile, fontFile, musicFile, wonGameFile});
    files.insert(files.end(), effectFiles.begin(), effectFiles.end());
    return files;
}

class Installed : public ZymoraBinary {
  protected:
    // Starts the launcher from a folder of its own, sees the field, closes the window.
    void playThroughLauncher(const std::string& launcher, const std::string& folder) {
        const ScratchFile errors("stderr");
        std::optional<GameProcess> game;
        const std::optional<unsigned long> window =
            startGame(game, folder, errors.path, {}, launcher);
        ASSERT_TRUE(window.has_value()) << readFile(errors.path);
        EXPECT_GE(waitForField(*window, "installed"), 0.8) << readFile(errors.path);
        x.requestClose(*window);
        EXPECT_EQ(game->waitForExit(), std::optional<int>(0)) << readFile(errors.path);
    }

    // The launcher, started in folder, checks the recording there by name, with no display:
    // exit 0 and the line the regression suite keeps for it.
    void expectTheRecordingChecks(const std::string& launcher, const std::string& folder,
                                  const std::string& name) {
        EXPECT_EQ(run("cd '" + folder + "' && env -u DISPLAY timeout 60 '" + launcher +
                          "' --replay " + name + " --check",
                      output.path),
                  0)
            << readFile(output.path);
        const std::string expected = "\n" + readFile(ZYMORA_ROOT "/tests/replays/expected.txt");
        const std::size_t at = expected.find("\n" + name + ": ");
        ASSERT_NE(at, std::string::npos) << name << " is not in the suite";
        EXPECT_EQ(readFile(output.path), expected.substr(at + 1, expected.find('\n', at + 1) - at));
    }

    // The suite's won game, named from where the launcher was started; and the won game the
    // guide offers, as installed with the game's data.
    void expectTheWonGamesCheck(const std::string& launcher, const std::string& dataFolder) {
        expectTheRecordingChecks(launcher, ZYMORA_ROOT "/tests/replays", "won.replay");
        expectTheRecordingChecks(launcher, dataFolder + "/demo", "a-game-won.replay");
    }

    const ScratchFile output{"command-output"};
};

TEST_F(Installed, AnInstallIntoAnyPrefixRunsFromAnyFolderThroughItsLauncher) {
    const ScratchFolder prefix("prefix");
    ASSERT_EQ(
        run("cmake --install '" + gameBuildDir() + "' --prefix '" + prefix.path + "'", output.path),
        0)
        << readFile(output.path);
    const fs::path root(prefix.path);

    for (const std::string& file : filesTheGameLoads()) {
        EXPECT_TRUE(fs::is_regular_file(root / "share/zymora" / file)) << file;
    }
    EXPECT_TRUE(fs::is_regular_file(root / "share/zymora/font/LICENSE"));
    for (const unsigned side : {32u, 256u}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        sf::Image icon;
        ASSERT_TRUE(icon.loadFromFile((root / "share/icons/hicolor" / size / "apps/zymora.png")));
        EXPECT_EQ(icon.getSize(), sf::Vector2u(side, side));
    }
    const fs::path entry = root / "share/applications/zymora.desktop";
    EXPECT_EQ(run("desktop-file-validate '" + entry.string() + "'", output.path), 0)
        << readFile(output.path);
    EXPECT_EQ(readFile(output.path), "") << "no warnings either";
    // The documents and the manual page, compressed; the page renders without a warning.
    EXPECT_TRUE(fs::is_regular_file(root / "share/doc/zymora/copyright"));
    EXPECT_TRUE(fs::is_regular_file(root / "share/doc/zymora/changelog.gz"));
    const fs::path manual = root / "share/man/man6/zymora.6.gz";
    ASSERT_TRUE(fs::is_regular_file(manual));
    EXPECT_EQ(run("{ man --warnings -l '" + manual.string() + "' > /dev/null; }", output.path), 0)
        << readFile(output.path);
    EXPECT_EQ(readFile(output.path), "") << "no warnings either";
    const fs::path metainfo = root / "share/metainfo/io.github.zymora.Zymora.metainfo.xml";
    EXPECT_EQ(run("appstreamcli validate --no-net '" + metainfo.string() + "'", output.path), 0)
        << readFile(output.path);

    // Not from the repository, nor from the data folder: from a folder of the player's.
    const ScratchFolder elsewhere("elsewhere");
    playThroughLauncher((root / "bin/zymora").string(), elsewhere.path);
    // A recording named from where the launcher was started checks as the build's own game
    // checks it.
    expectTheWonGamesCheck((root / "bin/zymora").string(), (root / "share/zymora").string());
}

// One test run at a time installs, plays and purges the real package on this machine: held for
// as long as the object lives, waited for up to five minutes.
class InstallTurn {
  public:
    InstallTurn()
        : fd(open("/tmp/zymora-package-install.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        for (const sf::Clock waited; fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;) {
            if (waited.getElapsedTime() > sf::seconds(300)) {
                close(fd);
                fd = -1;
            }
            sf::sleep(sf::milliseconds(100));
        }
    }
    InstallTurn(const InstallTurn&) = delete;
    InstallTurn& operator=(const InstallTurn&) = delete;
    ~InstallTurn() {
        if (fd >= 0) {
            close(fd);
        }
    }
    bool held() const { return fd >= 0; }

  private:
    int fd;
};

// The package's control field, or its listing, as dpkg-deb gives them.
std::string debInfo(const std::string& command, const std::string& output) {
    EXPECT_EQ(run(command, output), 0) << readFile(output);
    return readFile(output);
}

TEST_F(Installed, ThePackageHoldsTheGameItsDataAndItsDesktopFilesAndNeedsOnlyRunTimeLibraries) {
    // Built as a games packager builds it: a Release build of the game alone, with Debian's
    // places for games and its hardening flags. Both test builds share it, so the game is
    // compiled for it once; each library as one file, which changes nothing the package holds
    // but halves the time its build takes.
    const std::string build = ZYMORA_ROOT "/build/debian-package";
    const std::string flags = "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ";
    ASSERT_EQ(
        run("cmake -S '" ZYMORA_ROOT "' -B '" + build +
                "' -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DZYMORA_TESTS=OFF "
                "-DZYMORA_BENCHMARKS=OFF -DZYMORA_TOOLS=OFF -DZYMORA_BIN_DIR=games "
                "-DZYMORA_DATA_DIR=share/games/zymora -DCMAKE_CXX_FLAGS=\"" +
                flags + "CXXFLAGS) " + flags + "CPPFLAGS)\" -DCMAKE_EXE_LINKER_FLAGS=\"" + flags +
                "LDFLAGS)\" && cmake --build '" + build + "'",
            output.path),
        0)
        << readFile(output.path);
    const ScratchFolder packages("packages");
    ASSERT_EQ(run("cd '" + build + "' && cpack -G DEB -B '" + packages.path + "'", output.path), 0)
        << readFile(output.path);
    const std::string deb = packages.path + "/zymora_" ZYMORA_VERSION "_amd64.deb";
    ASSERT_TRUE(fs::is_regular_file(deb)) << readFile(output.path);

    // Packaged again in a later second, as the README's commands package it with nothing set by
    // hand: the same bytes, every file and member carrying the changelog's release time.
    for (const std::time_t packaged = std::time(nullptr); std::time(nullptr) == packaged;) {
        sf::sleep(sf::milliseconds(20));
    }
    const ScratchFolder again("packages-again");
    ASSERT_EQ(
        run("cd '" + build + "' && env -u SOURCE_DATE_EPOCH cpack -G DEB -B '" + again.path + "'",
            output.path),
        0)
        << readFile(output.path);
    EXPECT_TRUE(readFile(deb) == readFile(again.path + "/zymora_" ZYMORA_VERSION "_amd64.deb"))
        << "two builds of the package differ";
    std::string release = debInfo("date -u -d @$(dpkg-parsechangelog -l '" ZYMORA_ROOT
                                  "/desktop/changelog' -STimestamp) '+%Y-%m-%d %H:%M:%S'",
                                  output.path);
    if (!release.empty() && release.back() == '\n') {
        release.pop_back();
    }
    std::istringstream members(
        debInfo("dpkg-deb --fsys-tarfile '" + deb + "' | TZ=UTC tar --list --verbose --full-time",
                output.path));
    int listed = 0;
    for (std::string member; std::getline(members, member); ++listed) {
        EXPECT_NE(member.find(" " + release + " "), std::string::npos) << member;
    }
    EXPECT_GT(listed, 20) << "the package's files were not listed";

    EXPECT_EQ(debInfo("dpkg-deb --field '" + deb + "' Package", output.path), "zymora\n");
    EXPECT_EQ(debInfo("dpkg-deb --field '" + deb + "' Section", output.path), "games\n");
    const std::string depends = debInfo("dpkg-deb --field '" + deb + "' Depends", output.path);
    // X itself for fullscreen through the window manager; no more of it than its client library.
    for (const char* library : {"libsfml-graphics2.5", "libsfml-window2.5", "libsfml-system2.5",
                                "libsfml-audio2.5", "libopenal1", "libx11-6"}) {
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
    }
    for (const char* tool :
         {"gtest", "googletest", "benchmark", "xvfb", "xdotool", "xau", "-dev", "cmake"}) {
        EXPECT_EQ(depends.find(tool), std::string::npos) << tool << " in " << depends;
    }

    const std::string contents = debInfo("dpkg-deb --contents '" + deb + "'", output.path);
    std::vector<std::string> expected{"./usr/games/zymora",
                                      "./usr/libexec/zymora/zymora",
                                      "./usr/share/games/zymora/font/LICENSE",
                                      "./usr/share/doc/zymora/copyright",
                                      "./usr/share/doc/zymora/changelog.gz",
                                      "./usr/share/man/man6/zymora.6.gz",
                                      "./usr/share/applications/zymora.desktop",
                                      "./usr/share/icons/hicolor/32x32/apps/zymora.png",
                                      "./usr/share/icons/hicolor/256x256/apps/zymora.png",
                                      "./usr/share/metainfo/io.github.zymora.Zymora.metainfo.xml"};
    for (const std::string& file : filesTheGameLoads()) {
        expected.push_back("./usr/share/games/zymora/" + file);
    }
    for (const std::string& file : expected) {
        EXPECT_NE(contents.find(" " + file + "\n"), std::string::npos) << file;
    }
    EXPECT_EQ(contents.find("./usr/bin/"), std::string::npos) << "a game's command is in games";

    // Debian's own checker: no error and no warning (informational and pedantic notes may stay).
    EXPECT_EQ(run("lintian --no-tag-display-limit '" + deb + "'", output.path), 0)
        << readFile(output.path);
    std::istringstream tags(readFile(output.path));
    for (std::string line; std::getline(tags, line);) {
        EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
        EXPECT_NE(line.rfind("W: ", 0), 0u) << line;
    }

    // Installing it for real is for a machine where that changes nothing else: as root, with the
    // game not installed yet and every library it needs already there. It goes again at the end.
    // Two test runs at once (the soak runs both builds together) take turns at it.
    const InstallTurn turn;
    ASSERT_TRUE(turn.held()) << "another test run held the package install for 5 minutes";
    if (geteuid() != 0 || run("dpkg-query -W zymora", output.path) == 0) {
        GTEST_SKIP() << "not root, or zymora already installed: not installing the package";
    }
    ASSERT_EQ(run("apt-get install --simulate '" + deb + "'", output.path), 0)
        << readFile(output.path);
    std::istringstream plan(readFile(output.path));
    int installs = 0;
    for (std::string line; std::getline(plan, line);) {
        installs += line.rfind("Inst ", 0) == 0;
    }
    if (installs != 1) {
        GTEST_SKIP() << "the package would bring others along: not installing it";
    }
    ASSERT_EQ(
        run("DEBIAN_FRONTEND=noninteractive apt-get install -y -qq '" + deb + "'", output.path), 0)
        << readFile(output.path);
    playThroughLauncher("/usr/games/zymora", "/");
    expectTheWonGamesCheck("/usr/games/zymora", "/usr/share/games/zymora");
    EXPECT_EQ(run("DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zymora", output.path), 0)
        << readFile(output.path);
    EXPECT_NE(run("dpkg-query -W zymora", output.path), 0) << "the package is gone again";
    for (const char* gone : {"/usr/games/zymora", "/usr/share/games/zymora", "/usr/libexec/zymora",
                             "/usr/share/doc/zymora", "/usr/share/man/man6/zymora.6.gz"}) {
        EXPECT_FALSE(fs::exists(gone)) << gone;
    }
}

} // namespace
