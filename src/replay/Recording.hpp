#pragma once

#include "assets/Shapes.hpp"
#include "world/Command.hpp"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A recording of one play-through: everything its world was played from (the seed, the sizes of
// the images it was played with, every frame's time and every command, in order), and every
// second of world time a digest of the world they led to. docs/replay-format.md sets it out.

// Version 2 added the speed's command; version 1 files are read as ever.
constexpr std::uint16_t recordingVersion = 2;
// More than a recording ever holds: at most 50 KB a minute, this is days of play.
constexpr std::uint64_t largestRecordingBytes = 256ull << 20;
constexpr std::uint32_t mostCommandsInAFrame = 4096;
constexpr std::uint32_t longestRecordedFrameMs = 3'600'000;

struct RecordingHeader {
    std::uint16_t version = recordingVersion;
    std::uint32_t seed = 0;
    std::int64_t startedAt = 0; // seconds since 1970, UTC: when the play-through began
    Shapes shapes;              // the sizes, with the game's own cell outline
};

// One step of the world: its frame time, whole milliseconds, and the commands before it.
struct RecordedFrame {
    std::uint32_t ms = 0;
    std::vector<Command> commands;
};

// The world as a step that reached a new second of world time left it.
struct RecordedSecond {
    std::uint32_t second = 0; // whole seconds of world time, from 1
    std::int32_t score = 0;
    std::uint64_t digest = 0; // digestOf the world
};

// How the play-through ended: written once, last, when its window closed.
struct RecordedEnd {
    std::uint32_t frames = 0;
    std::uint64_t playedMs = 0; // the frames' times added up: the world's own time at normal speed
    std::int32_t score = 0;
    bool won = false;
    bool lost = false;
    std::uint64_t digest = 0;
};

using Record = std::variant<RecordedFrame, RecordedSecond, RecordedEnd>;

// The bytes of the header or of one record, appended to out.
void writeHeader(std::string& out, const RecordingHeader& header);
void writeFrame(std::string& out, std::uint32_t ms, const std::vector<Command>& commands);
void writeSecond(std::string& out, const RecordedSecond& second);
void writeEnd(std::string& out, const RecordedEnd& end);

// Reads a recording a record at a time from its file: it never holds more than a record, never
// reads past the file's end, and refuses at once what cannot be a recording it reads.
class RecordingReader {
  public:
    // Opens path: a regular file of at most largestRecordingBytes, with a header of this version
    // or an older one. Otherwise problem() says what is wrong.
    explicit RecordingReader(const std::string& path);

    bool ok() const { return problem().empty(); }
    // What is wrong with the file, in a few words; empty while nothing is.
    const std::string& problem() const { return fault; }
    const RecordingHeader& header() const { return head; }

    // The next record; nothing once the file has ended (after an end record, or where it was cut
    // off) or when it is damaged, which problem() then says. An end record must count the frames
    // before it and their time.
    std::optional<Record> next();

    // Whether the file held an end record, last.
    bool finished() const { return ended; }
    // Whether the file ended right after a record: a recording cut off by a crash ends after a
    // whole second. False where it ends inside a record.
    bool endsOnARecord() const { return endedOnRecord; }
    // Where reading stands, in bytes from the file's start.
    std::uint64_t offset() const { return read; }

  private:
    bool byte(std::uint8_t& value);
    bool bytes(void* into, std::size_t count);
    bool varint(std::uint64_t& value, const char* what);
    // One command of a frame, as this file's version writes it; nothing where it is damaged.
    std::optional<Command> nextCommand();
    bool damaged(const std::string& what);

    std::ifstream file;
    RecordingHeader head;
    std::string fault;
    std::uint64_t size = 0;
    std::uint64_t read = 0;
    std::uint64_t framesRead = 0;
    std::uint64_t msRead = 0; // the frames' times so far, which the end must add up to
    bool ended = false;
    bool endedOnRecord = false;
    bool over = false;
};
