/*
 * Checks that a window's size and state survive as one short line of text. The parser and the
 * writer are first tried on strings alone, then saving and loading go through a file in a scratch
 * home folder. Text that breaks the format gives no window and a reason, and a damaged file gives
 * no window and a complaint naming its path.
 */
#include "window/KeptWindow.hpp"
#include "support/Files.hpp"
#include "support/SaidLine.hpp"
#include "support/ScratchHome.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using S = WindowState;

// Sides run from 1 to 32767, with no leading zeros, one space before the state and at most one
// newline at the end.
TEST(KeptWindowTest, TheLineHoldsTheSizeAndTheStateAndNothingElse) {
    const struct {
        const char* text;
        std::optional<KeptWindow> window;
    } cases[] = {
        {"1366x768 normal\n", KeptWindow{{1366, 768}, S::Normal}},
        {"1000x700 maximised", KeptWindow{{1000, 700}, S::Maximised}},
        {"2732x1536 fullscreen\n", KeptWindow{{2732, 1536}, S::Fullscreen}},
        {"1x1 normal\n", KeptWindow{{1, 1}, S::Normal}},
        {"32767x32767 normal\n", KeptWindow{{32767, 32767}, S::Normal}},
        {"32768x700 normal\n", std::nullopt}, // beyond what X allows a window
        {"0x700 normal\n", std::nullopt},
        {"1000x0 normal\n", std::nullopt},
        {"-1000x700 normal\n", std::nullopt},
        {"1000 x 700 normal\n", std::nullopt},
        {"1000x700\n", std::nullopt},
        {"1000x700 \n", std::nullopt},
        {"1000x700 normal \n", std::nullopt},
        {"1000x700 Normal\n", std::nullopt},
        {"1000x700 maximized\n", std::nullopt},
        {"1000x700 normal\n\n", std::nullopt},
        {"001000x700 normal\n", std::nullopt},
        {"99999999999x700 normal\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(parseKeptWindow(c.text, problem), c.window) << '"' << c.text << '"';
        // A reason is given exactly when no window is, so a caller can rely on either one.
        EXPECT_EQ(problem.empty(), c.window.has_value()) << '"' << c.text << "\": " << problem;
        if (c.window) {
            // The writer adds no newline and the parser accepts text with or without one, so both
            // sides are brought to end in one. Calling back() needs text that is not empty, which
            // holds because the empty row has no window.
            EXPECT_EQ(keptWindowText(*c.window) + "\n", std::string(c.text).back() == '\n'
                                                            ? std::string(c.text)
                                                            : std::string(c.text) + "\n");
        }
    }
}

TEST(KeptWindowTest, AWindowIsKeptForTheNextStartAndADamagedFileCostsOneLine) {
    const ScratchHome home;
    std::ostringstream errors;
    EXPECT_EQ(loadKeptWindow(errors), std::nullopt) << "nothing kept yet";
    for (const KeptWindow window :
         {KeptWindow{{1000, 700}, S::Normal}, KeptWindow{{1366, 768}, S::Fullscreen},
          KeptWindow{{1200, 600}, S::Maximised}}) {
        // The windows share one file, so each save has to replace the line before it.
        keepWindow(window, errors);
        EXPECT_EQ(loadKeptWindow(errors), window);
    }
    EXPECT_EQ(errors.str(), "");

    const std::string path = home.configFolder() + "/window";
    for (const char* damage : {"garbage\n", "/", "|"}) {
        ASSERT_TRUE(layAt(path, damage));
        // A new stream for each kind of damage, so that the complaint is counted per load.
        std::ostringstream said;
        EXPECT_EQ(loadKeptWindow(said), std::nullopt) << damage;
        EXPECT_TRUE(saidOneLineOrNothing(said.str(), true,
                                         "zymora: ignoring the window's size in " + path + ": "))
            << damage;
    }
}

} // namespace
