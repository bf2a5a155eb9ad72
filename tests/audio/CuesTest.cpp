// What the player hears: the cues the world notes as things happen, the bound on what a cascade
// sounds, and the sound button.
#include "audio/GameSounds.hpp"
#include "storage/XdgFolders.hpp"
#include "support/Files.hpp"
#include "support/WorldFixture.hpp"
#include "ui/Hud.hpp"

#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

class CuesTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        holdRespawns();
    }

    // The cues the next count frames hand to the sounds, in order.
    std::vector<Cue> cuesOver(int count) {
        std::vector<Cue> all;
        for (int i = 0; i < count; ++i) {
            game.frame(frameMs);
            all.insert(all.end(), game.lastCues.begin(), game.lastCues.end());
        }
        return all;
    }

    static int times(const std::vector<Cue>& cues, Cue cue) {
        return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
    }
};

TEST_F(CuesTest, WhatHappensIsNotedOnceAsItHappens) {
    // Every effect is there to be played.
    for (std::size_t i = 0; i < cueCount; ++i) {
        EXPECT_TRUE(game.sounds.loaded(static_cast<Cue>(i))) << effectFiles[i];
    }

    // The cell that comes to rest here covers it, x 140 to 208 and y 390 to 463.
    nutrientAt(NutrientKind::Glucose1, 200, 400);
    Cell* traveller = nullptr;
    const struct {
        const char* what;
        std::function<void()> happen;
        int frames;
        Cue cue;
        int noted;
    } cases[] = {
        {"a cell at rest over glucose", [&] { traveller = &cellAt(140, 390); }, 30, Cue::Swallow,
         0},
        {"a cell travelling over glucose", [&] { sendCornerTo(*traveller, 300, 400); }, 60,
         Cue::Swallow, 1},
        {"the swallowed glucose digested", [] {}, 70, Cue::AtpPaid, 1},
        {"a division chosen", [&] { cellAt(900, 650).dividing = true; }, 2, Cue::Division, 1},
        {"a life that runs out", [&] { cellAt(1100, 650, 0.01); }, 2, Cue::Expiry, 1},
        {"an order refused", [&] { showNotEnoughAtp(game); }, 1, Cue::Refusal, 1},
        {"nineteen cells on the boss", [&] { game.boss->touchingCells = 19; }, 5, Cue::BossHurt, 0},
        {"twenty", [&] { game.boss->touchingCells = 20; }, 1, Cue::BossHurt, 1},
        {"the boss beaten", [&] { game.boss->life = 1; }, 5, Cue::Won, 1},
        {"the ATP run out",
         [&] {
             game.atp = 0.5;
             game.boss->touchingCells = 0;
         },
         60, Cue::Lost, 1},
        {"lost, and more frames", [] {}, 10, Cue::Lost, 0},
    };
    for (const auto& c : cases) {
        c.happen();
        EXPECT_EQ(times(cuesOver(c.frames), c.cue), c.noted) << c.what;
    }
}

TEST_F(CuesTest, ACascadeOfAThousandCellsSoundsAFewEffectsASecond) {
    stopDrawing();
    game.atp = 1e9;
    for (int i = 0; i < 1000; ++i) {
        cellAt(clearX + static_cast<float>(i % 40) * 10, clearY + static_cast<float>(i / 40) * 10,
               0.016 * (i % 50));
    }
    const std::size_t startedBefore = game.sounds.started();
    std::size_t noted = 0, mostVoices = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        game.frame(frameMs);
        noted += game.lastCues.size();
        mostVoices = std::max(mostVoices, game.sounds.voicesPlaying());
    }
    const double seconds = 1200 * frameMs / 1000.0; // of the world's time, which the sounds keep
    const std::size_t started = game.sounds.started() - startedBefore;
    std::cout << noted << " cues noted, " << started << " effects started in " << seconds
              << " s, at most " << mostVoices << " voices at once\n";
    EXPECT_GE(noted, 2000u) << "no cascade"; // every cell expires twice
    // Each of the eight cues at most once per 80 ms.
    EXPECT_LE(static_cast<double>(started), cueCount * (seconds * 1000.0 / 80.0 + 1.0));
}

std::string keptSetting() {
    return readFile(*gameConfigFolder() + "/sound");
}

TEST_F(CuesTest, TheSoundButtonCyclesWhatPlaysInEveryStateAndIsNeverACommand) {
    std::filesystem::remove(*gameConfigFolder() + "/sound");
    Cell& under = cellAt(0, 0); // a cell under the button, which must not take the click
    Cell& selected = cellAt(600, 650);
    leftPress(600 + 34, 650 + 36);
    ASSERT_TRUE(selected.selected);
    const struct {
        const char* what;
        bool paused, won, gameOver;
        SoundMode after;
        const char* kept;
        sf::Music::Status music;
    } cases[] = {
        {"playing", false, false, false, SoundMode::EffectsOnly, "effects-only\n",
         sf::Music::Paused},
        {"paused", true, false, false, SoundMode::Silent, "silent\n", sf::Music::Paused},
        {"won", false, true, false, SoundMode::MusicAndEffects, "music-and-effects\n",
         sf::Music::Playing},
        {"lost", false, true, true, SoundMode::EffectsOnly, "effects-only\n", sf::Music::Paused},
    };
    for (const auto& c : cases) {
        game.paused = c.paused;
        game.won = c.won;
        game.gameOver = c.gameOver;
        const double atp = game.atp;
        for (const sf::Vector2i corner : {sf::Vector2i(20, 20)}) {
            leftPress(corner.x, corner.y);
        }
        EXPECT_EQ(game.soundMode, c.after) << c.what;
        EXPECT_EQ(keptSetting(), c.kept) << c.what;
        EXPECT_EQ(game.music.getStatus(), c.music) << c.what;
        EXPECT_EQ(game.paused, c.paused) << c.what << ": the click is not the one that resumes";
        EXPECT_FALSE(under.selected) << c.what;
        EXPECT_TRUE(selected.selected) << c.what << ": no order was given";
        EXPECT_EQ(selected.target, selected.getPosition()) << c.what;
        EXPECT_EQ(game.atp, atp) << c.what;
    }
    // The button's square ends at 48: a pixel further is the guide's button.
    game.paused = game.won = game.gameOver = false;
    leftPress(48, 20);
    EXPECT_EQ(game.soundMode, SoundMode::EffectsOnly);
    EXPECT_TRUE(game.guidePage.has_value()) << "the click beside the button";

    // The next play-through starts as the player left it.
    {
        Game next;
        EXPECT_EQ(next.soundMode, SoundMode::EffectsOnly);
        EXPECT_NE(next.music.getStatus(), sf::Music::Playing);
    }
    std::filesystem::remove(*gameConfigFolder() + "/sound");
}

} // namespace
