// The world steps as the game stepped before it stood on its own: play-throughs recorded with the
// game as it then was (a seed, every frame's time and input, and a hash of the world's state after
// every frame) are stepped again here, with no window, and every frame must hash the same.
#include "support/WorldFixture.hpp"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The %a form gives a double's exact bits in hexadecimal, so a change in the last bit changes the
// text and with it the frame's hash; a rounded decimal could hide such a drift. Floats passed in
// widen to double without loss.
std::string hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Pointers are written as positions, because addresses differ from run to run. The item is
// compared by address and not read through, and one that the list does not hold, such as a cell's
// null attachedTo, comes out as -1.
template <typename List, typename Item>
int indexIn(const List& list, const Item* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Serves both the field and what cells carry. The holders are written in the order of
// attachedCells, so the same holders in another order hash differently.
void dumpNutrient(std::ostream& out, const Nutrient& n, const World& world) {
    out << ' ' << n.pieces << '/' << static_cast<std::int32_t>(n.digestion) << '/'
        << n.cellsRequired << '@' << hex(n.position.x) << ',' << hex(n.position.y) << 't'
        << hex(n.timeLeft) << (n.digested ? "D" : "") << '[';
    for (const Cell* cell : n.attachedCells) {
        out << indexIn(world.cells, cell) << ';';
    }
    out << ']';
}

// Everything of the world's state, in the order and the form the recordings hashed it.
std::string stateOf(const World& world) {
    std::ostringstream out;
    out << "atp " << hex(world.atp) << " cost " << hex(world.moveCost) << " score " << world.score
        << " won " << world.won << " lost " << world.lost << '\n';
    out << "menu " << world.menu.open << ' ' << static_cast<int>(world.menu.lit) << ' '
        << world.menu.openedAt.x << ',' << world.menu.openedAt.y << " target "
        << indexIn(world.cells, world.menu.target) << '\n';
    out << "price ";
    // The line is written with or without a tag, as the hash covers the whole text. A tag at x 100
    // is written as 115, which is 0x1.ccp+6; without one the word cost is left out and the place
    // is 0,0.
    if (world.priceTag) {
        out << "cost " << static_cast<long long>(world.priceTag->price) << " at "
            << hex(static_cast<float>(world.priceTag->point.x + 15)) << ','
            << hex(static_cast<float>(world.priceTag->point.y)) << '\n';
    } else {
        out << " at " << hex(0.0) << ',' << hex(0.0) << '\n';
    }
    out << "clocks";
    for (const Respawn& respawn : world.respawns) {
        out << ' ' << hex(respawn.countdown);
    }
    out << '\n';
    out << "boss " << world.boss.life << ' ' << world.boss.touchingCells << '\n';
    for (const auto& cell : world.cells) {
        const sf::Vector2f p = cell->getPosition();
        out << "cell " << hex(p.x) << ',' << hex(p.y) << " to " << hex(cell->target.x) << ','
            << hex(cell->target.y) << " v " << hex(cell->velocity.x) << ',' << hex(cell->velocity.y)
            << " life " << hex(cell->life) << " flags " << cell->selected << cell->headingRight
            << cell->headingDown << cell->moving << cell->dividing << cell->expired
            << cell->attached << cell->touchingBoss << " lipid "
            << indexIn(world.nutrients, cell->attachedTo) << " carries";
        for (const auto& carried : cell->absorbed) {
            dumpNutrient(out, *carried, world);
        }
        out << '\n';
    }
    out << "field";
    for (const auto& nutrient : world.nutrients) {
        dumpNutrient(out, *nutrient, world);
    }
    out << '\n';
    for (const Division& division : world.divisions) {
        out << "division " << hex(division.position.x) << ',' << hex(division.position.y) << ' '
            << division.current << ' ' << hex(division.elapsed) << ' ' << division.finished
            << division.cellExpired << division.daughters << '\n';
    }
    // The cues the play-throughs were recorded with; those noted since for the screen alone are
    // no part of what the world did, and their own tests pin them.
    out << "cues";
    for (const Note& note : world.notes) {
        // This goes by the enum's order: cues declared before BrokenUp are hashed by their number.
        // A new cue put in ahead of it would shift those numbers or add to the text, and the
        // recorded hashes would no longer match.
        if (static_cast<int>(note.cue) < static_cast<int>(Cue::BrokenUp)) {
            out << ' ' << static_cast<int>(note.cue);
        }
    }
    out << '\n';
    return out.str();
}

// Mixes in a byte at a time, xor first and then multiply, with the product wrapping at 64 bits.
// The start value and the factor are part of what the recordings were hashed with, so changing
// either fails them all.
std::string fnv1a(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char hex[32];
    // Padded to sixteen digits, because the hash is compared as text with the recorded word.
    std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
    return hex;
}

std::optional<Command> commandOf(const std::string& word) {
    int x = 0, y = 0;
    // The shortest word that can pass is a letter and two one-digit numbers, as in "a0,0";
    // "c700,336" becomes a click at 700,336. Anything refused here stops the test at its line.
    if (word.size() < 4 || std::sscanf(word.c_str() + 1, "%d,%d", &x, &y) != 2) {
        return std::nullopt;
    }
    switch (word[0]) {
    case 'a':
        return Command{Command::Kind::Aim, {x, y}};
    case 'c':
        return Command{Command::Kind::Click, {x, y}};
    case 'm':
        return Command{Command::Kind::OpenMenu, {x, y}};
    default:
        return std::nullopt;
    }
}

class RecordedPlayThroughs : public ::testing::TestWithParam<const char*> {};

TEST_P(RecordedPlayThroughs, StepFrameForFrameAsTheyWereRecorded) {
    std::ifstream recording(std::string(ZYMORA_ROOT "/tests/world/play-throughs/") + GetParam() +
                            ".txt");
    ASSERT_TRUE(recording) << GetParam();
    std::string word;
    std::uint32_t seed = 0;
    ASSERT_TRUE(recording >> word >> seed && word == "seed");
    World world(gameShapes(), seed);
    std::string line;
    // Reading the seed leaves the rest of its line in the stream. Without this call the loop would
    // take that remainder for the first frame and find no frame time in it.
    std::getline(recording, line);
    int frame = 0;
    for (; std::getline(recording, line); ++frame) {
        std::istringstream words(line);
        double frameTime = 0;
        ASSERT_TRUE(words >> frameTime) << "line " << frame + 2;
        std::vector<Command> commands;
        std::string expected;
        // Commands run up to the "=" and the hash follows it. A frame without input has the "="
        // straight after its time, and a line that lacks it fails at the read of the hash.
        while (words >> word && word != "=") {
            const std::optional<Command> command = commandOf(word);
            ASSERT_TRUE(command.has_value()) << "line " << frame + 2 << ": " << word;
            commands.push_back(*command);
        }
        ASSERT_TRUE(words >> expected) << "line " << frame + 2;
        world.step(frameTime, commands);
        // Stops at the first frame that differs, since later ones step on from a state that is
        // already wrong. The state's text is built a second time only for the failure message.
        ASSERT_EQ(fnv1a(stateOf(world)), expected) << GetParam() << ", frame " << frame << ":\n"
                                                   << stateOf(world);
    }
    // The loop ends quietly when the lines run out, so a recording that was cut off would
    // otherwise pass on the few frames it has left.
    EXPECT_GT(frame, 900) << "a short recording";
    RecordProperty("frames", frame);
}

INSTANTIATE_TEST_SUITE_P(AsTheGamePlayedThem, RecordedPlayThroughs,
                         ::testing::Values("careful", "busy", "long-frames", "thrifty"));

} // namespace
