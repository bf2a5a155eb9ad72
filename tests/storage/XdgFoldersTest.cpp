/*
 * Pins down where the game keeps its files, first by asking for the data, config and state folders
 * alone, then by saving through the game's own code. The first test sets the environment afresh
 * for each row and compares three answers. The second saves a score, a sound mode, the guide mark
 * and a window under a scratch home, then reads each file back, so names and contents are held
 * fast too.
 */
#include "storage/XdgFolders.hpp"
#include "audio/SoundMode.hpp"
#include "storage/BestScore.hpp"
#include "storage/GuideMark.hpp"
#include "support/Files.hpp"
#include "support/ScratchHome.hpp"
#include "window/KeptWindow.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(XdgFoldersTest, EachFolderIsItsVariableWhenAbsoluteElseItsDefaultUnderHome) {
    const ScratchHome home; // puts the three variables back as they were
    const struct {
        const char* data;   // XDG_DATA_HOME, or null for none
        const char* config; // XDG_CONFIG_HOME
        const char* state;  // XDG_STATE_HOME
        const char* home;   // HOME
        // Nothing is expected only where neither the variable nor HOME is an absolute path. An
        // empty or relative variable counts as unset: "d" gives "/home/ann/.local/share/zymora",
        // never "d/zymora".
        std::optional<std::string> dataFolder, configFolder, stateFolder;
    } cases[] = {
        {nullptr, nullptr, nullptr, "/home/ann", "/home/ann/.local/share/zymora",
         "/home/ann/.config/zymora", "/home/ann/.local/state/zymora"},
        {"/d", "/c", "/s", "/home/ann", "/d/zymora", "/c/zymora", "/s/zymora"},
        {"/d", nullptr, nullptr, "/home/ann", "/d/zymora", "/home/ann/.config/zymora",
         "/home/ann/.local/state/zymora"},
        {"", "", "", "/home/ann", "/home/ann/.local/share/zymora", "/home/ann/.config/zymora",
         "/home/ann/.local/state/zymora"},
        {"d", "c", "s", "/home/ann", "/home/ann/.local/share/zymora", "/home/ann/.config/zymora",
         "/home/ann/.local/state/zymora"},
        {"/d", "/c", "/s", nullptr, "/d/zymora", "/c/zymora", "/s/zymora"},
        {nullptr, nullptr, nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt},
        {nullptr, nullptr, nullptr, "home/ann", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Null has to unset the variable, as an empty value is a case of its own; the 1 overwrites
        // what the row before left.
        c.data ? setenv("XDG_DATA_HOME", c.data, 1) : unsetenv("XDG_DATA_HOME");
        c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        c.state ? setenv("XDG_STATE_HOME", c.state, 1) : unsetenv("XDG_STATE_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        // Names the row in a failure, "-" for null: the third reads "/d - - /home/ann".
        const std::string what = std::string(c.data ? c.data : "-") + " " +
                                 (c.config ? c.config : "-") + " " + (c.state ? c.state : "-") +
                                 " " + (c.home ? c.home : "-");
        EXPECT_EQ(gameDataFolder(), c.dataFolder) << what;
        EXPECT_EQ(gameConfigFolder(), c.configFolder) << what;
        EXPECT_EQ(gameStateFolder(), c.stateFolder) << what;
    }
}

TEST(XdgFoldersTest, WithNoXdgVariablesAtAllEveryFileGoesWhereMostPlayersHaveItUnderHome) {
    const ScratchHome home;
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", home.root.c_str(), 1);
    std::ostringstream errors;
    keepScore(1234, errors);
    saveSoundMode(SoundMode::Silent, errors);
    keepGuideSeen(errors);
    keepWindow({{1000, 700}, WindowState::Maximised}, errors);
    // Looked at before the files, so a saver's complaint shows ahead of the "" that readFile gives
    // for a missing file.
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(readFile(home.root + "/.local/share/zymora/best-score"), "1234\n");
    EXPECT_EQ(readFile(home.root + "/.config/zymora/sound"), "silent\n");
    EXPECT_EQ(readFile(home.root + "/.config/zymora/guide"), "seen\n");
    EXPECT_EQ(readFile(home.root + "/.config/zymora/window"), "1000x700 maximised\n");
}

} // namespace
