// What the player hears: an effect for every cue the world notes, the bound on what a cascade
// sounds, and the sound button.
#include "audio/GameSounds.hpp"
#include "storage/XdgFolders.hpp"
#include "support/Files.hpp"
#include "support/GameFixture.hpp"
#include "support/WorldShapes.hpp"

#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

TEST(Effects, EveryEffectLoadsAndEveryCueOfAnEventHeardHasOne) {
    const sf::Music music; // opens the audio device, as the game's music does before its effects
    const GameSounds sounds;
    for (std::size_t i = 0; i < effectCount; ++i) {
        EXPECT_TRUE(sounds.loaded(static_cast<Effect>(i))) << effectFiles[i];
    }
    // Heard: what happened to the colony, the boss and the play-through. Only seen: what the
    // figures by the ATP counter and the bursts in the field already say.
    const std::pair<Cue, std::optional<Effect>> cues[] = {
        {Cue::Swallow, Effect::Swallow},   {Cue::AtpPaid, Effect::AtpPaid},
        {Cue::Division, Effect::Division}, {Cue::Expiry, Effect::Expiry},
        {Cue::Refusal, Effect::Refusal},   {Cue::BossHurt, Effect::BossHurt},
        {Cue::Won, Effect::Won},           {Cue::Lost, Effect::Lost},
        {Cue::BrokenUp, std::nullopt},     {Cue::LipidBroken, std::nullopt},
        {Cue::Spent, std::nullopt},
    };
    static_assert(std::size(cues) == cueCount);
    for (const auto& [cue, effect] : cues) {
        EXPECT_EQ(effectOf(cue), effect) << static_cast<int>(cue);
    }
}

TEST(Effects, ACascadeOfAThousandCellsSoundsAFewEffectsASecond) {
    World world(gameShapes(), 20261215);
    world.nutrients.clear();
    removeCells(world);
    world.atp = 1e9;
    for (int i = 0; i < 1000; ++i) {
        addCell(
            world,
            {100.0f + static_cast<float>(i % 40) * 10, 100.0f + static_cast<float>(i / 40) * 10},
            0.016 * (i % 50));
    }
    const sf::Music music; // opens the audio device, as the game's music does before its effects
    GameSounds sounds;
    ASSERT_TRUE(sounds.loaded(Effect::Expiry));
    std::vector<Effect> effects;
    std::size_t noted = 0, mostVoices = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        world.step(16.0, {});
        effectsOf(world.notes, false, effects);
        sounds.play(effects, world.timeMs);
        noted += effects.size();
        mostVoices = std::max(mostVoices, sounds.voicesPlaying());
    }
    const double seconds = world.timeMs / 1000.0; // of the world's time, which the sounds keep
    std::cout << noted << " effects asked for, " << sounds.started() << " effects started in "
              << seconds << " s, at most " << mostVoices << " voices at once\n";
    EXPECT_GE(noted, 2000u) << "no cascade"; // every cell expires twice
    // Each effect at most once per 80 ms.
    EXPECT_LE(static_cast<double>(sounds.started()), effectCount * (seconds * 1000.0 / 80.0 + 1.0));
}

std::string keptSetting() {
    return readFile(*gameConfigFolder() + "/sound");
}

class SoundButton : public LiveGame {
  protected:
    void SetUp() override {
        LiveGame::SetUp();
        holdRespawns();
    }
};

TEST_F(SoundButton, CyclesWhatPlaysInEveryStateAndIsNeverACommand) {
    std::filesystem::remove(*gameConfigFolder() + "/sound");
    Cell& under = cellAt(0, 0); // a cell under the button, which must not take the click
    Cell& selected = cellAt(600, 650);
    leftPress(600 + 34, 650 + 36);
    runFrames(1, 0.0);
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
        if (c.paused) {
            ASSERT_TRUE(framesUntilPausedByLeaving(game));
        }
        world().won = c.won;
        world().lost = c.gameOver;
        leftPress(20, 20);
        EXPECT_EQ(game.audio().mode(), c.after) << c.what;
        EXPECT_EQ(keptSetting(), c.kept) << c.what;
        EXPECT_EQ(game.audio().musicStatus(), c.music) << c.what;
        EXPECT_EQ(game.overlays().shown() == Overlay::Paused, c.paused)
            << c.what << ": the click is not the one that resumes";
        EXPECT_TRUE(game.steps().pending().empty()) << c.what << ": the click was a command";
        if (c.paused) {
            leftPress(900, 100); // the click that resumes, on the empty field
        }
    }
    ASSERT_EQ(game.overlays().shown(), Overlay::None);
    world().won = world().lost = false;
    const double atp = world().atp;
    runFrames(1, 0.0);
    EXPECT_FALSE(under.selected);
    EXPECT_TRUE(selected.selected) << "no order was given";
    EXPECT_EQ(selected.target, selected.getPosition());
    EXPECT_EQ(world().atp, atp);
    // The button's square ends at 48: a pixel further is the guide's button.
    leftPress(48, 20);
    EXPECT_EQ(game.audio().mode(), SoundMode::EffectsOnly);
    EXPECT_EQ(game.overlays().shown(), Overlay::Guide) << "the click beside the button";

    // The next play-through starts as the player left it.
    {
        Game next{seeded(testSeed)};
        EXPECT_EQ(next.audio().mode(), SoundMode::EffectsOnly);
        EXPECT_NE(next.audio().musicStatus(), sf::Music::Playing);
    }
    std::filesystem::remove(*gameConfigFolder() + "/sound");
}

} // namespace
