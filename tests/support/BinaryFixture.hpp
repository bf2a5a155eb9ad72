#pragma once

// What every test of the real binary shares: scratch files, screenshots, and a fixture that
// starts the game and waits for its window and its field.
#include "support/Desktop.hpp"
#include "support/Files.hpp"
#include "support/GameProcess.hpp"
#include "support/GameUnderTest.hpp"
#include "support/KnownField.hpp"
#include "support/ScreenReading.hpp"
#include "support/Waiting.hpp"
#include "support/XSession.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

inline constexpr double windowWaitSeconds = 20;

inline std::string screenshotPath(const std::string& name) {
    fs::create_directories(screenshotsDir());
    return screenshotsDir() + "/" + name + ".png";
}

// A folder holding only the named parts of the game's files, for runs where something is missing.
class PartialInstall {
  public:
    explicit PartialInstall(const std::vector<std::string>& parts) : root(scratchPath("install")) {
        fs::remove_all(root);
        for (const std::string& part : parts) {
            const fs::path target = fs::path(root) / part;
            fs::create_directories(target.parent_path());
            fs::copy(fs::path(ZYMORA_ROOT) / part, target, fs::copy_options::recursive);
        }
    }
    ~PartialInstall() { fs::remove_all(root); }
    const std::string& path() const { return root; }

  private:
    std::string root;
};

// The share of sampled pixels that match the reference within a small tolerance.
inline double shareMatching(const sf::Image& shot, const sf::Image& reference) {
    const PixelReader inShot(shot), inReference(reference);
    int matching = 0, total = 0;
    for (unsigned y = 3; y < reference.getSize().y; y += 11) {
        for (unsigned x = 5; x < reference.getSize().x; x += 13) {
            const sf::Color a = inShot(x, y), b = inReference(x, y);
            ++total;
            matching +=
                std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
        }
    }
    return static_cast<double>(matching) / total;
}

class ZymoraBinary : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(x.connected()) << "no X display: run under xvfb-run"; }

    // Starts the game (or what starts it) on the known field, unless arguments say otherwise, and
    // waits for its window. A game ended just before may leave its window a moment, and the new
    // one may be given its id: the old one must go first.
    std::optional<unsigned long>
    startGame(std::optional<GameProcess>& game, const std::string& folder,
              const std::string& errors,
              const std::map<std::string, std::optional<std::string>>& environment = {},
              const std::string& binary = gameBinary(),
              const std::vector<std::string>& arguments = {knownField::seedOption}) {
        return startOn(x, game, folder, errors, environment, binary, arguments);
    }

    // The same on a desktop of the test's own, with environment besides its display.
    static std::optional<unsigned long>
    startGameOn(const Desktop& desktop, XSession& screen, std::optional<GameProcess>& game,
                const std::string& errors,
                std::map<std::string, std::optional<std::string>> environment = {}) {
        for (const auto& [name, value] : desktop.environment()) {
            environment[name] = value;
        }
        return startOn(screen, game, ZYMORA_ROOT, errors, environment, gameBinary(),
                       {knownField::seedOption});
    }

    static std::optional<unsigned long>
    startOn(XSession& screen, std::optional<GameProcess>& game, const std::string& folder,
            const std::string& errors,
            const std::map<std::string, std::optional<std::string>>& environment,
            const std::string& binary, const std::vector<std::string>& arguments) {
        game.reset(); // one that still runs is killed, and its window goes
        const ::testing::AssertionResult gone = waitUntil("the last game's window to go", 10, [&] {
            return screen.windowsTitled("Zymora").empty();
        });
        if (!gone) {
            ADD_FAILURE() << gone.message();
            return std::nullopt;
        }
        game.emplace(binary, folder, errors, environment, arguments);
        return screen.waitForNewWindow("Zymora", {}, windowWaitSeconds);
    }

    // Waits until the window shows the field, which the game draws only once its set-up is
    // done; returns the share of sampled pixels that match "img/bg.png" in the last look.
    double waitForField(unsigned long window, const std::string& screenshotName) {
        sf::Image background;
        EXPECT_TRUE(background.loadFromFile(std::string(ZYMORA_ROOT) + "/img/bg.png"));
        double share = 0;
        sf::Image shot;
        const bool shown = waitUntil("the field", 10, [&] {
            shot = x.capture(window);
            share = shot.getSize() == background.getSize() ? shareMatching(shot, background) : 0;
            return share >= 0.8;
        });
        if (shown) {
            shot.saveToFile(screenshotPath(screenshotName));
        }
        return share;
    }

    // Captures the window until holds(shot) is true, for up to seconds; that shot, or nothing when
    // the time ran out. The game shows what it did a frame or two after the X server has passed
    // it the input, and how long that takes is up to the machine.
    template <typename Holds>
    std::optional<sf::Image> waitForLook(unsigned long window, Holds holds, double seconds = 10) {
        return waitForLookOn(x, window, holds, seconds);
    }
    // The same looking only at area of the window (the shots hold that part alone): cheap where a
    // capture of the whole window takes longer than what it waits for lasts.
    template <typename Holds>
    std::optional<sf::Image> waitForLookIn(unsigned long window, sf::IntRect area, Holds holds,
                                           double seconds = 10) {
        return waitForLookOn(x, window, holds, seconds, area);
    }
    // The same on another display's session; the whole window unless an area is given.
    template <typename Holds>
    static std::optional<sf::Image> waitForLookOn(XSession& session, unsigned long window,
                                                  Holds holds, double seconds = 10,
                                                  std::optional<sf::IntRect> area = std::nullopt) {
        sf::Image shot;
        if (waitUntil("a look", seconds, [&] {
                shot = area ? session.capture(window, *area) : session.capture(window);
                return holds(shot);
            })) {
            return shot;
        }
        return std::nullopt;
    }

    XSession x;
};
