/*
 * Checks the sound setting in three steps: the values themselves, reading the kept file, and
 * writing it. The modes form a ring, and their text is also what the file holds, so the first test
 * pins the words the other two rely on. Reading falls back to music and effects for text it does
 * not recognise; a missing file gives the same value but is no cause for a message. The file tests
 * run under a ScratchHome, which has to exist before the path is asked for.
 */
#include "audio/SoundMode.hpp"
#include "support/Files.hpp"
#include "support/SaidLine.hpp"
#include "support/ScratchHome.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(SoundModeTest, TheButtonCyclesMusicAndEffectsEffectsOnlySilent) {
    const struct {
        SoundMode mode;
        SoundMode next;
        bool music;
        bool effects;
        const char* text;
    } cases[] = {
        {SoundMode::MusicAndEffects, SoundMode::EffectsOnly, true, true, "music-and-effects"},
        {SoundMode::EffectsOnly, SoundMode::Silent, false, true, "effects-only"},
        {SoundMode::Silent, SoundMode::MusicAndEffects, false, false, "silent"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextSoundMode(c.mode), c.next) << c.text;
        EXPECT_EQ(musicPlays(c.mode), c.music) << c.text;
        EXPECT_EQ(effectsPlay(c.mode), c.effects) << c.text;
        EXPECT_EQ(soundModeText(c.mode), c.text);
        // The newline is added because a kept file may end its line: "silent\n" and "silent" both
        // have to give Silent.
        EXPECT_EQ(parseSoundMode(std::string(c.text) + "\n"), c.mode) << c.text;
    }
}

TEST(SoundModeTest, TheKeptSettingIsReadStrictlyAndAnythingElseIsTheDefaultWithOneLine) {
    const ScratchHome home;
    fs::create_directories(home.configFolder());
    const std::string path = home.configFolder() + "/sound";
    const struct {
        const char* what;
        const char* text; // null: nothing there; "/": a folder; "|": a FIFO
        SoundMode value;
        bool said;
    } cases[] = {
        {"nothing kept", nullptr, SoundMode::MusicAndEffects, false},
        {"silent", "silent\n", SoundMode::Silent, false},
        {"effects only, no newline", "effects-only", SoundMode::EffectsOnly, false},
        {"empty", "", SoundMode::MusicAndEffects, true},
        {"another word", "loud\n", SoundMode::MusicAndEffects, true},
        {"in capitals", "SILENT\n", SoundMode::MusicAndEffects, true},
        {"with spaces", " silent\n", SoundMode::MusicAndEffects, true},
        {"a folder", "/", SoundMode::MusicAndEffects, true},
        {"a FIFO", "|", SoundMode::MusicAndEffects, true},
    };
    expectEachLoads(path, cases, loadSoundMode,
                    "zymora: ignoring the sound setting in " + path + ": ");
}

TEST(SoundModeTest, AChoiceIsKeptForTheNextRunAndNowhereToKeepItCostsOneLine) {
    const ScratchHome home;
    // The default comes last, when Silent is already on disk, so a save that wrote nothing would
    // read back as Silent and fail here.
    for (const SoundMode mode :
         {SoundMode::EffectsOnly, SoundMode::Silent, SoundMode::MusicAndEffects}) {
        std::ostringstream errors;
        saveSoundMode(mode, errors);
        EXPECT_EQ(errors.str(), "");
        EXPECT_EQ(loadSoundMode(errors), mode);
        EXPECT_FALSE(fs::exists(home.configFolder() + "/sound.tmp"));
    }
    // A regular file stands where a parent folder is needed, so file/config cannot be created
    // under it, whatever the permissions.
    std::ofstream(home.root + "/file") << "";
    setenv("XDG_CONFIG_HOME", (home.root + "/file/config").c_str(), 1);
    std::ostringstream errors;
    saveSoundMode(SoundMode::Silent, errors);
    const std::string said = errors.str();
    EXPECT_NE(said.find("cannot keep the sound setting"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
