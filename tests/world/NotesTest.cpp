// What the world notes for the screen and the sounds: each thing once, in the step it happens.
#include "support/WorldFixture.hpp"

#include <functional>

namespace {

class NotesTest : public WorldTest {
  protected:
    void SetUp() override { holdRespawns(); }

    // The notes of the next count steps, in order.
    std::vector<Note> notesOver(int count) {
        // A step replaces the notes of the one before, so the frames are run one at a time and the
        // notes copied after each. Running all of them at once would leave only the last step's.
        std::vector<Note> all;
        for (int i = 0; i < count; ++i) {
            runFrames(1);
            all.insert(all.end(), world.notes.begin(), world.notes.end());
        }
        return all;
    }

    static int times(const std::vector<Note>& notes, Cue cue) {
        return static_cast<int>(std::count_if(notes.begin(), notes.end(),
                                              [&](const Note& note) { return note.cue == cue; }));
    }
};

TEST_F(NotesTest, WhatHappensIsNotedOnceAsItHappens) {
    // The cell that comes to rest here covers it, x 140 to 208 and y 390 to 463.
    nutrientAt(NutrientKind::Glucose1, 200, 400);
    Cell* traveller = nullptr;
    // One world goes through the rows from top to bottom, and each row builds on what the earlier
    // ones left. The boss is beaten with the twenty cells set in the row before, so rows can't be
    // reordered or run alone.
    const struct {
        const char* what;
        // Run only when the row's turn comes. The captures are by reference, so the second row
        // finds the traveller that the first one put in place.
        std::function<void()> happen;
        int frames;
        Cue cue;
        // How often this cue alone is noted over the row's frames; other cues are not counted.
        int noted;
    } cases[] = {
        {"a cell at rest over glucose", [&] { traveller = &cellAt(140, 390); }, 30, Cue::Swallow,
         0},
        {"a cell travelling over glucose", [&] { sendCornerTo(*traveller, 300, 400); }, 60,
         Cue::Swallow, 1},
        {"the swallowed glucose digested", [] {}, 70, Cue::AtpPaid, 1},
        {"a division chosen", [&] { cellAt(900, 650).dividing = true; }, 2, Cue::Division, 1},
        {"a life that runs out", [&] { cellAt(1100, 650, 0.01); }, 2, Cue::Expiry, 1},
        {"nineteen cells on the boss", [&] { world.boss.touchingCells = 19; }, 5, Cue::BossHurt, 0},
        {"twenty", [&] { world.boss.touchingCells = 20; }, 1, Cue::BossHurt, 1},
        {"the boss beaten", [&] { world.boss.life = 1; }, 5, Cue::Won, 1},
        {"the ATP run out",
         [&] {
             // One cell's upkeep of 0.016 a frame uses up 0.5 in 32 frames, within the 60 of this
             // row.
             world.atp = 0.5;
             world.boss.touchingCells = 0;
         },
         60, Cue::Lost, 1},
        {"lost, and more frames", [] {}, 10, Cue::Lost, 0},
    };
    for (const auto& c : cases) {
        c.happen();
        EXPECT_EQ(times(notesOver(c.frames), c.cue), c.noted) << c.what;
    }
}

TEST_F(NotesTest, NotesSayWhereThingsHappened) {
    Nutrient& glucose = nutrientAt(NutrientKind::Glucose1, 200, 400);
    // The cell already covers the glucose at (200, 400), so the first frame of travel is enough to
    // swallow it.
    Cell& cell = cellAt(150, 390);
    sendCornerTo(cell, 400, 390);
    runFrames(1);
    ASSERT_EQ(times(world.notes, Cue::Swallow), 1);
    EXPECT_EQ(world.notes[0].where, sf::Vector2f(200, 400)) << "where the glucose lay";
    (void)glucose;

    cell.dividing = true;
    // Taken before the step that divides the cell, to compare with the place noted.
    const sf::Vector2f corner = cell.getPosition();
    runFrames(1);
    ASSERT_EQ(times(world.notes, Cue::Division), 1);
    EXPECT_EQ(world.notes[0].where, corner);
}

TEST_F(NotesTest, AStepStartsWithNoNotesAndTheCommandsNotesComeFirst) {
    Cell& cell = cellAt(100, 100);
    cell.setSelected(true);
    // The way from (100, 100) to (1000, 600) is about 1030 px and costs about 206, far more than 1
    // ATP, so the order is refused.
    world.atp = 1.0;
    cellAt(900, 650).dividing = true;
    // A refusal in the input half, a division in the time half.
    world.step(frameMs, {{Command::Kind::Aim, {1000, 600}}, {Command::Kind::Click, {1000, 600}}});
    ASSERT_EQ(world.notes.size(), 2u);
    EXPECT_EQ(world.notes[0].cue, Cue::Refusal);
    EXPECT_EQ(world.notes[0].where, sf::Vector2f(1000, 600));
    EXPECT_EQ(world.notes[1].cue, Cue::Division);
    // A step without commands or events must clear the two notes, not add to them.
    world.step(frameMs, {});
    EXPECT_TRUE(world.notes.empty());
}

} // namespace
