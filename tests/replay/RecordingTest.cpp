// A recording's bytes, written and read back, and every way a file can fail to be one: the check
// says what is wrong in one line and exits 2, reading no further than it must.
#include "replay/Recording.hpp"
#include "replay/Check.hpp"
#include "support/Files.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/WorldShapes.hpp"
#include "world/Digest.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// The byte offsets further down rest on this layout: the version at byte 8, the seed from byte 12,
// and the boss's two sizes in bytes 44 to 47. Cutting a recording to this length leaves a valid
// header with no records, to which a test can append a bad record of its own.
constexpr std::size_t headerLength = 48; // the magic, the version, its length, and 36 bytes

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends, and a reader may open the path straight after.
void save(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The start time is fixed, so that two recordings made with the same seed and the same play have
// the same bytes.
RecordingHeader headerFor(std::uint32_t seed) {
    RecordingHeader header;
    header.seed = seed;
    header.startedAt = 1797000000;
    header.shapes = gameShapes();
    return header;
}

// A play-through of seconds of world time by the scripted player, as the recorder writes it;
// where each second's record ends, in bytes.
struct Made {
    std::string bytes;
    // Entry i is the length of the recording up to and including its (i + 1)th second record.
    // Cutting there keeps that second whole, and the byte just before it is the last of that
    // second's digest.
    std::vector<std::size_t> secondEnds;
};

// Each speed change: in the first frame whose world time has reached its second, after the
// player's commands.
struct SpeedChange {
    // A list of changes must be in ascending order of this, since playedFor goes through it once
    // and never looks back.
    double atSecond;
    GameSpeed speed;
};

// Plays a world and records it side by side. In each frame the commands are chosen from the world
// as it stands, the world steps with them, and only then are the frame and any second it completed
// written. A check that replays the frames in order therefore meets each digest at the same state
// of the world.
Made playedFor(double seconds, std::uint32_t seed = 42,
               const std::vector<SpeedChange>& speeds = {}) {
    Made made;
    writeHeader(made.bytes, headerFor(seed));
    World world(gameShapes(), seed);
    ScriptedPlayer player(5);
    std::uint32_t frames = 0, second = 0;
    std::uint64_t playedMs = 0;
    std::size_t nextChange = 0;
    // The last frame is the one that carries the world to the asked time or beyond, so the last
    // full second gets its record before the end is written. For 3 seconds, the frame reaching
    // 3000 ms writes second 3 and the loop stops.
    while (world.timeMs < seconds * 1000) {
        const double frameTime = player.frameTime();
        std::vector<Command> commands = player.commandsFor(world);
        // A loop and not a single test, so that two changes due at the same second both go into
        // one frame, in their order. A change at second 0 is due in the very first frame, when the
        // world's time is still 0.
        while (nextChange < speeds.size() && world.timeMs >= speeds[nextChange].atSecond * 1000) {
            commands.push_back(Command::setSpeed(speeds[nextChange++].speed));
        }
        world.step(frameTime, commands);
        // The recording keeps whole milliseconds. A fraction in frameTime would reach the world
        // above but be lost here, and the replay would drift from the game.
        writeFrame(made.bytes, static_cast<std::uint32_t>(frameTime), commands);
        ++frames;
        // The frames' own time, which is not the world's: at a slower speed this sum runs ahead of
        // world.timeMs.
        playedMs += static_cast<std::uint32_t>(frameTime);
        // True once for each second entered: a frame going from 990 to 1007 ms raises the floor
        // from 0 to 1 and records second 1, and the following frames leave it at 1. The record
        // holds the world after the step, at 1007 ms and not at 1000.
        if (std::floor(world.timeMs / 1000) > second) {
            second = static_cast<std::uint32_t>(std::floor(world.timeMs / 1000));
            writeSecond(made.bytes, {second, world.score, digestOf(world)});
            made.secondEnds.push_back(made.bytes.size());
        }
    }
    writeEnd(made.bytes, {frames, playedMs, world.score, world.won, world.lost, digestOf(world)});
    return made;
}

// Writes one record of each kind at the edges of its fields' ranges and expects the same values
// back, in the same order. A field narrowed, or a sign lost on the way, would show here.
TEST(Recording, ReadsBackWhatWasWrittenToTheLastBit) {
    const RecordingHeader header = headerFor(4294967295u);
    std::string bytes;
    writeHeader(bytes, header);
    const std::vector<Command> extremes{
        {Command::Kind::Aim, {INT_MIN, INT_MAX}}, Command::setSpeed(GameSpeed::Gentle),
        {Command::Kind::Click, {0, -1}},          Command::setSpeed(GameSpeed::Relaxed),
        {Command::Kind::OpenMenu, {683, 384}},    Command::setSpeed(GameSpeed::Normal)};
    // The smallest frame there is: no time and no commands. It must still come back as a frame of
    // its own and not be skipped.
    writeFrame(bytes, 0, {});
    writeFrame(bytes, longestRecordedFrameMs, extremes);
    writeSecond(bytes, {3600, -7, 0xfedcba9876543210ull});
    // The count of 2 frames and their summed time agree with the two frames written above, 0 ms
    // and the longest, so the end does not contradict the records before it.
    writeEnd(bytes, {2, longestRecordedFrameMs, INT_MIN, true, true, 1});
    const ScratchFile file("recording");
    save(file.path, bytes);

    RecordingReader reader(file.path);
    // The header is read when the reader is made, so a bad one shows before the first call of
    // next().
    ASSERT_TRUE(reader.ok()) << reader.problem();
    EXPECT_EQ(reader.header().version, recordingVersion);
    EXPECT_EQ(reader.header().seed, 4294967295u);
    EXPECT_EQ(reader.header().startedAt, 1797000000);
    EXPECT_EQ(reader.header().shapes.cell, gameShapes().cell);
    EXPECT_EQ(reader.header().shapes.boss, gameShapes().boss);
    EXPECT_EQ(reader.header().shapes.lipid1, gameShapes().lipid1);
    std::optional<Record> record = reader.next();
    // Both halves are needed before std::get below: an empty optional must not be dereferenced,
    // and std::get throws when the variant holds another kind of record.
    ASSERT_TRUE(record && std::holds_alternative<RecordedFrame>(*record));
    EXPECT_EQ(std::get<RecordedFrame>(*record).ms, 0u);
    EXPECT_TRUE(std::get<RecordedFrame>(*record).commands.empty());
    record = reader.next();
    ASSERT_TRUE(record && std::holds_alternative<RecordedFrame>(*record));
    EXPECT_EQ(std::get<RecordedFrame>(*record).ms, longestRecordedFrameMs);
    EXPECT_EQ(std::get<RecordedFrame>(*record).commands, extremes);
    record = reader.next();
    ASSERT_TRUE(record && std::holds_alternative<RecordedSecond>(*record));
    EXPECT_EQ(std::get<RecordedSecond>(*record).second, 3600u);
    EXPECT_EQ(std::get<RecordedSecond>(*record).score, -7);
    EXPECT_EQ(std::get<RecordedSecond>(*record).digest, 0xfedcba9876543210ull);
    record = reader.next();
    ASSERT_TRUE(record && std::holds_alternative<RecordedEnd>(*record));
    const RecordedEnd end = std::get<RecordedEnd>(*record);
    EXPECT_EQ(end.frames, 2u);
    EXPECT_EQ(end.score, INT_MIN);
    EXPECT_TRUE(end.won && end.lost);
    // No value from next() can mean the end or a failure. finished() and ok() tell them apart:
    // here the end record was reached and nothing was wrong.
    EXPECT_FALSE(reader.next().has_value());
    EXPECT_TRUE(reader.finished());
    EXPECT_TRUE(reader.ok()) << reader.problem();
}

// Puts a ceiling on the size of the format. With 3600 frames in 50,000 bytes, a frame with its
// pointer move may take fewer than 14 bytes on average, and the 180 clicks and 60 second records
// must fit in that too.
TEST(Recording, AMinuteOfPlayTakesFarLessThanFiftyKilobytes) {
    // The player moves the pointer every frame and clicks often: a busy minute.
    std::string bytes;
    writeHeader(bytes, headerFor(1));
    for (int frame = 0; frame < 60 * 60; ++frame) {
        std::vector<Command> commands{{Command::Kind::Aim, {frame % 1366, frame % 768}}};
        if (frame % 20 == 0) {
            commands.push_back({Command::Kind::Click, {frame % 1366, frame % 768}});
        }
        // Frames alternate between 16 and 17 ms, near 60 a second; the whole loop makes 59.4 s of
        // frame time.
        writeFrame(bytes, 16 + frame % 2, commands);
        if (frame % 60 == 59) {
            // Frame 59 closes second 1, since 59 / 60 + 1 is 1, and frame 3599 closes second 60.
            // The digest has all its bits set, so it cannot come out shorter for being a small
            // number.
            writeSecond(bytes, {static_cast<std::uint32_t>(frame / 60 + 1), frame, ~0ull});
        }
    }
    std::cout << bytes.size() << " bytes for a minute with a move every frame\n";
    EXPECT_LT(bytes.size(), 50u * 1000u);
}

// What the check says of a file that is not a recording it reads.
CheckOutcome checked(const std::string& path) {
    // The second argument is the name the messages use. A refused file gives "zymora: the file
    // ..." and one that was played through gives "the file: ...", which the tests below match from
    // the start of the line.
    return checkRecording(path, "the file");
}

// Each case breaks a good recording in one place, or puts something other than a recording at the
// path. The byte in a message is the count of bytes read when the fault was found: a bad record
// kind straight after the 48 bytes of header is reported at byte 49.
TEST(Recording, AFileThatIsNoRecordingItReadsGetsOneLineSayingWhatIsWrongAndExitTwo) {
    const Made made = playedFor(3);
    std::string newer = made.bytes;
    newer[8] = 3; // the version
    // Version 1 knew no speed: a command of that kind is none of its.
    std::string speedInVersion1 = made.bytes.substr(0, headerLength);
    // The header stays as it was except for the version, so the reader must judge the same command
    // by the older version's rules. It reads two numbers after the command's kind before refusing
    // it, which is why a byte is added below and the fault lies at byte 54, not 53.
    speedInVersion1[8] = 1;
    writeFrame(speedInVersion1, 16, {Command::setSpeed(GameSpeed::Gentle)});
    speedInVersion1.push_back('\0'); // read there as a point's second number
    std::string noSuchSpeed = made.bytes.substr(0, headerLength);
    writeFrame(noSuchSpeed, 16, {Command::setSpeed(GameSpeed::Gentle)});
    // The speed is the last byte of the frame just written, so this changes nothing else. The
    // frame's five bytes bring the count to 48 + 5 = 53.
    noSuchSpeed.back() = 7;
    std::string hugeCount = made.bytes.substr(0, headerLength);
    // The count is in groups of 7 bits, lowest first, with the high bit set on all but the last
    // byte. Four groups of zero and then 8 make 8 * 2^28 = 2147483648. The reader must refuse the
    // number itself, before making room for that many commands.
    hugeCount += std::string("\x02\x10\x80\x80\x80\x80\x08", 7); // 16 ms, 2^31 commands
    std::string hugeFrames = made.bytes.substr(0, made.secondEnds[0]);
    // Only the frames of the first second come before this end, so its count cannot be true of
    // them.
    writeEnd(hugeFrames, {2147483648u, 1000, 0, false, false, 0});
    std::string afterTheEnd = made.bytes + std::string(1, '\x01');
    std::string unknown = made.bytes.substr(0, headerLength) + std::string(1, '\x09');
    // A boss as large as the field: no nutrient could ever be placed clear of it.
    std::string hugeBoss = made.bytes;
    // Each size is two bytes, low byte first: 0x00 and 0x10 make 0x1000, which is 4096.
    hugeBoss[44] = hugeBoss[46] = 0;
    hugeBoss[45] = hugeBoss[47] = 0x10;
    const struct {
        const char* what;
        std::string bytes; // or: "/" a folder, "|" a FIFO, "G" a gigabyte, "-" nothing
        const char* says;
    } cases[] = {
        {"an empty file", "", "is not a Zymora recording"},
        {"another file", "hello, world\n", "is not a Zymora recording"},
        {"the header alone", made.bytes.substr(0, headerLength),
         "is cut off before its first second: nothing to check"},
        {"the header cut short", made.bytes.substr(0, 20),
         "is damaged: its header is cut short or wrong"},
        {"cut inside a record", made.bytes.substr(0, made.secondEnds[0] - 3), "is damaged at byte"},
        {"a newer version", newer,
         "comes from a newer Zymora: it is a recording of version 3, and this one reads up to "
         "version 2"},
        {"a speed in version 1", speedInVersion1,
         "is damaged at byte 54: a command that is none of the player's"},
        {"a speed the game has not", noSuchSpeed,
         "is damaged at byte 53: a speed that is none of the game's"},
        {"a frame of 2^31 commands", hugeCount,
         "is damaged at byte 55: a frame says it holds 2147483648 commands"},
        {"an end of 2^31 frames", hugeFrames, "is damaged at byte"},
        {"something after the end", afterTheEnd, "is damaged at byte"},
        {"a record of no kind", unknown, "is damaged at byte 49: a record of an unknown kind (9)"},
        {"a boss of 4096 px", hugeBoss, "is damaged: an image size in its header is impossible"},
        {"a folder", "/", "is not a file"},
        {"a FIFO", "|", "is not a file"},
        {"a gigabyte", "G", "is 1024 MB, larger than any recording (256 MB at most)"},
        {"nothing there", "-", "cannot be found"},
    };
    for (const auto& c : cases) {
        const std::string path = scratchPath("bad-recording");
        // The case before may have left a folder or a FIFO if an assertion ended an earlier run,
        // and neither can simply be written over.
        std::filesystem::remove_all(path);
        if (c.bytes == "/") {
            std::filesystem::create_directory(path);
        } else if (c.bytes == "|") {
            // An ordinary open for reading waits on a FIFO until someone opens it for writing.
            // Nobody does here, so a check that did not look at the kind of file would hang
            // instead of failing.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else if (c.bytes == "G") {
            std::ofstream(path).close();
            std::filesystem::resize_file(path, 1ull << 30); // sparse: nothing to read
        } else if (c.bytes != "-") {
            save(path, c.bytes);
        }
        const CheckOutcome outcome = checked(path);
        EXPECT_EQ(outcome.status, 2) << c.what << ": " << outcome.line;
        // Searching backwards from position 0 can match only at the start, so this means "begins
        // with". The cases need to give only as much of the message as is certain.
        EXPECT_EQ(outcome.line.rfind(std::string("zymora: the file ") + c.says, 0), 0u)
            << c.what << ": " << outcome.line;
        EXPECT_EQ(outcome.line.find('\n'), std::string::npos) << c.what;
        std::filesystem::remove_all(path);
    }
}

// Tries each length from an empty file to the whole recording. A cut within the first second has
// nothing to compare and exits 2; later cuts either fall inside a record, or leave whole records
// that can be checked up to the last second kept.
TEST(Recording, CutAnywhereItNeverReadsPastItsEndAndChecksCleanUpToEachWholeSecond) {
    const Made made = playedFor(3);
    ASSERT_GE(made.secondEnds.size(), 3u);
    const ScratchFile file("cut");
    int clean = 0;
    for (std::size_t length = 0; length <= made.bytes.size(); ++length) {
        save(file.path, made.bytes.substr(0, length));
        const CheckOutcome outcome = checked(file.path);
        const bool atASecond = std::find(made.secondEnds.begin(), made.secondEnds.end(), length) !=
                               made.secondEnds.end();
        // Comes first because the whole recording ends with its end record and so is not cut off
        // at all.
        if (length == made.bytes.size()) {
            EXPECT_EQ(outcome.status, 0) << outcome.line;
        } else if (atASecond) {
            EXPECT_EQ(outcome.status, 0) << length << ": " << outcome.line;
            EXPECT_NE(outcome.line.find("; cut off after second"), std::string::npos)
                << outcome.line;
            ++clean;
        } else {
            // Between two frames after a second it is cut off too, and checks to that second.
            EXPECT_TRUE(outcome.status == 2 ||
                        outcome.line.find("; cut off after second") != std::string::npos)
                << length << ": " << outcome.line;
        }
    }
    // Shows that each second's end was really met as a length in the loop. The end record follows
    // the last of them, so none is taken for the whole file.
    EXPECT_EQ(clean, static_cast<int>(made.secondEnds.size()));
}

TEST(Recording, ACheckFindsTheFirstSecondWhereTheWorldIsNotTheRecordings) {
    const Made made = playedFor(5);
    const ScratchFile file("recording");
    save(file.path, made.bytes);
    CheckOutcome outcome = checked(file.path);
    EXPECT_EQ(outcome.status, 0) << outcome.line;
    EXPECT_EQ(outcome.line.rfind("the file: ", 0), 0u) << outcome.line;
    // Only the whole seconds are matched, since the last frame may carry the world a little past
    // 5000 ms.
    EXPECT_NE(outcome.line.find(" frames, 5."), std::string::npos) << outcome.line;
    EXPECT_NE(outcome.line.find(" s of world time, score "), std::string::npos) << outcome.line;
    EXPECT_NE(outcome.line.find(", ATP "), std::string::npos) << outcome.line;
    EXPECT_NE(outcome.line.find(" cell, neither won nor lost, at normal speed"), std::string::npos)
        << outcome.line;

    // The third second's digest changed: the check stops there.
    std::string tampered = made.bytes;
    // One bit of the digest's last byte. The record keeps its length and its score, so the file
    // still reads well and only the comparison can fail: status 1, where an unreadable file gives
    // 2.
    tampered[made.secondEnds[2] - 1] ^= 1;
    save(file.path, tampered);
    outcome = checked(file.path);
    EXPECT_EQ(outcome.status, 1) << outcome.line;
    EXPECT_NE(outcome.line.find("; differs from the recording at second 3"), std::string::npos)
        << outcome.line;

    // Played from another seed, the world differs from the first second on.
    std::string otherSeed = made.bytes;
    // Byte 12 is part of the seed. The header stays valid, but the recorded commands now play in
    // another world.
    otherSeed[12] ^= 1;
    save(file.path, otherSeed);
    outcome = checked(file.path);
    EXPECT_EQ(outcome.status, 1) << outcome.line;
    EXPECT_NE(outcome.line.find("; differs from the recording at second 1"), std::string::npos)
        << outcome.line;
}

// The summary names the speeds the world was played at in a fixed order, normal, relaxed, gentle,
// whatever order they were chosen in. A game that changes speed only at second 1 has been played
// at normal speed until then.
TEST(Recording, ASlowerGameChecksAtItsSpeedsAndCountsTheWorldsOwnTime) {
    const struct {
        std::vector<SpeedChange> changes;
        const char* named;
    } cases[] = {
        {{{0, GameSpeed::Gentle}}, ", at gentle speed"},
        {{{0, GameSpeed::Gentle}, {2, GameSpeed::Normal}}, ", at normal and gentle speeds"},
        {{{1, GameSpeed::Relaxed}, {2, GameSpeed::Gentle}},
         ", at normal, relaxed and gentle speeds"},
        // Chosen and left again before any time passed: never played at.
        {{{0, GameSpeed::Gentle}, {0, GameSpeed::Normal}}, ", at normal speed"},
    };
    const ScratchFile file("recording");
    for (const auto& c : cases) {
        const Made made = playedFor(4, 42, c.changes);
        save(file.path, made.bytes);
        const CheckOutcome outcome = checked(file.path);
        EXPECT_EQ(outcome.status, 0) << outcome.line;
        // Means "ends with": what is left of the line from the last match must be exactly as long
        // as the words looked for, so no further speed may follow them. Without a match the
        // subtraction wraps round and the two differ.
        EXPECT_EQ(outcome.line.size() - outcome.line.rfind(c.named), std::string(c.named).size())
            << outcome.line;
        // The world's own time, to its fourth second: the end adds up the frames' own.
        EXPECT_NE(outcome.line.find(" frames, 4."), std::string::npos) << outcome.line;
    }
}

} // namespace
