/*
 * Writes a recording as bytes and reads it back. The write functions append the header and then
 * records to a string, each record being a tag byte and its fields in a fixed order.
 * RecordingReader's constructor checks the file and its header, and next() then takes one record a
 * call. Its reading goes through bytes(), which alone moves the offset, and damage found in a
 * record goes through damaged(), which stops all further reading. No field carries a name or a
 * length of its own, so a change to a write function needs the same change in the reader.
 */
#include "replay/Recording.hpp"

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <limits>

namespace {

// PNG's trick: a high byte, the name, and the line endings a text transfer would mangle.
constexpr std::array<std::uint8_t, 8> magic{0x89, 'Z', 'Y', 'M', 'R', '\r', '\n', 0x1a};
// What follows the version and this count in a version 1 header: the seed, the start, and six
// sizes of two 16-bit sides.
constexpr std::uint16_t headerBytesV1 = 4 + 8 + 6 * 4;
// No image of the game comes near these, and with them a field can always be laid out: the boss
// leaves a strip of the field beside it where anything else fits, so placing a nutrient clear of
// it ends.
constexpr std::int32_t largestSide = 256;     // px: a cell's or a nutrient's
constexpr std::int32_t largestBossSide = 512; // px

// These numbers stand in the files themselves: giving one a new meaning would make existing
// recordings unreadable.
enum Tag : std::uint8_t {
    idleFrameTag = 1,    // a frame without commands
    commandFrameTag = 2, // a frame with commands
    secondTag = 3,
    endTag = 4,
};
// Both outcomes share one byte, and the reader refuses a byte with any other bit set.
constexpr std::uint8_t wonBit = 1, lostBit = 2;

// Lowest byte first, whatever the machine's own order: 0x0102 with a count of 2 becomes 02 01.
// Bits beyond count bytes are dropped without a word, so count has to cover the value.
void putBytes(std::string& out, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// Seven bits a byte, lowest first, with the high bit set on each byte but the last. 300 becomes ac
// 02: its low seven bits are 44 (2c), marked with 80, and 300 >> 7 is 2. Zero still takes one
// byte.
void putVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// Folds the sign into the lowest bit, so that small numbers of either sign stay short as varints:
// 0, -1, 1, -2 become 0, 1, 2, 3. Written as it is, -1 would fill all 64 bits and take ten bytes.
std::uint64_t zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// The way back: 3 gives 1 ^ -1, which is -2.
std::int64_t unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// The sizes the rules need, in a fixed order.
std::array<sf::Vector2i*, 6> sizesOf(Shapes& shapes) {
    // Pointers, so that the reader can fill the very list the writer walks. Reordering it changes
    // the file format, and the pointers last no longer than shapes does.
    return {&shapes.cell,     &shapes.glucose1, &shapes.glucose2,
            &shapes.glucose3, &shapes.lipid1,   &shapes.boss};
}

bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

// Comes to 48 bytes: 8 of magic, 2 each for the version and the length, and the 36 that length
// counts.
void writeHeader(std::string& out, const RecordingHeader& header) {
    out.append(reinterpret_cast<const char*>(magic.data()), magic.size());
    putBytes(out, header.version, 2);
    putBytes(out, headerBytesV1, 2);
    putBytes(out, header.seed, 4);
    putBytes(out, static_cast<std::uint64_t>(header.startedAt), 8);
    // A copy, because sizesOf() hands out pointers that can be written through and header is
    // const.
    Shapes shapes = header.shapes;
    for (const sf::Vector2i* size : sizesOf(shapes)) {
        putBytes(out, static_cast<std::uint16_t>(size->x), 2);
        putBytes(out, static_cast<std::uint16_t>(size->y), 2);
    }
}

// An idle frame is just a tag and a time: 16 ms is the two bytes 01 10. The reader's limits on the
// time and on the number of commands are not checked here, so the caller has to keep to them.
void writeFrame(std::string& out, std::uint32_t ms, const std::vector<Command>& commands) {
    out.push_back(static_cast<char>(commands.empty() ? idleFrameTag : commandFrameTag));
    putVarint(out, ms);
    if (commands.empty()) {
        return;
    }
    putVarint(out, commands.size());
    for (const Command& command : commands) {
        out.push_back(static_cast<char>(command.kind));
        // A speed takes one byte in place of the point, so a reader must know the kind before it
        // knows what follows.
        if (command.kind == Command::Kind::SetSpeed) {
            out.push_back(static_cast<char>(command.speed));
            continue;
        }
        // Zigzag keeps points left of or above the origin short too: (-3, 5) is written as 5 and
        // 10, one byte each.
        putVarint(out, zigzag(command.point.x));
        putVarint(out, zigzag(command.point.y));
    }
}

void writeSecond(std::string& out, const RecordedSecond& second) {
    out.push_back(static_cast<char>(secondTag));
    putVarint(out, second.second);
    putVarint(out, zigzag(second.score));
    // Eight plain bytes, since a varint of a large 64-bit value would take up to ten.
    putBytes(out, second.digest, 8);
}

// The frames and their time must equal what the reader adds up on its way here, or next() refuses
// the end.
void writeEnd(std::string& out, const RecordedEnd& end) {
    out.push_back(static_cast<char>(endTag));
    putVarint(out, end.frames);
    putVarint(out, end.playedMs);
    putVarint(out, zigzag(end.score));
    out.push_back(static_cast<char>((end.won ? wonBit : 0) | (end.lost ? lostBit : 0)));
    putBytes(out, end.digest, 8);
}

// Each early return leaves a fault set, so ok() is false and next() gives nothing.
RecordingReader::RecordingReader(const std::string& path) {
    // Looked at before it is opened: a FIFO would block the open, and a folder reads as nothing.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        fault = "cannot be found";
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        fault = "is not a file";
        return;
    }
    // From here on this is the limit bytes() keeps to, even if the file grows while it is read.
    size = static_cast<std::uint64_t>(status.st_size);
    if (size > largestRecordingBytes) {
        fault = "is " + std::to_string(size >> 20) + " MB, larger than any recording (" +
                std::to_string(largestRecordingBytes >> 20) + " MB at most)";
        return;
    }
    file.open(path, std::ios::binary);
    if (!file) {
        fault = "cannot be read";
        return;
    }
    std::array<std::uint8_t, magic.size()> start{};
    if (!bytes(start.data(), start.size()) || start != magic) {
        fault = "is not a Zymora recording";
        return;
    }
    // The version is read and judged before the rest of the header, so a newer file is refused for
    // its version even if its header is laid out differently.
    std::uint8_t word[8] = {};
    if (!bytes(word, 2)) {
        fault = "is not a Zymora recording: its header is cut short";
        return;
    }
    head.version = static_cast<std::uint16_t>(word[0] | word[1] << 8);
    if (head.version > recordingVersion) {
        fault = "comes from a newer Zymora: it is a recording of version " +
                std::to_string(head.version) + ", and this one reads up to version " +
                std::to_string(recordingVersion);
        return;
    }
    // The length field and what it counts, 38 bytes, read in one go.
    std::uint8_t header[2 + headerBytesV1] = {};
    if (head.version == 0 || !bytes(header, sizeof header)) {
        fault = "is damaged: its header is cut short or wrong";
        return;
    }
    // Undoes putBytes(), from the highest byte down. Offsets count from the length field: the
    // length at 0, the seed at 2, the start at 6 and the sizes from 14, which end at 14 + 6 * 4 =
    // 38.
    const auto number = [&](int at, int count) {
        std::uint64_t value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = value << 8 | header[at + i];
        }
        return value;
    };
    if (number(0, 2) != headerBytesV1) {
        fault = "is damaged: its header has the wrong length";
        return;
    }
    head.seed = static_cast<std::uint32_t>(number(2, 4));
    head.startedAt = static_cast<std::int64_t>(number(6, 8));
    int at = 14;
    for (sf::Vector2i* shape : sizesOf(head.shapes)) {
        *shape = {static_cast<int>(number(at, 2)), static_cast<int>(number(at + 2, 2))};
        at += 4;
        // sizesOf() points into head.shapes, so comparing addresses picks out the boss, which may
        // be larger than the others.
        const int largest = shape == &head.shapes.boss ? largestBossSide : largestSide;
        if (shape->x <= 0 || shape->y <= 0 || shape->x > largest || shape->y > largest) {
            fault = "is damaged: an image size in its header is impossible";
            return;
        }
    }
    // The outline is not in the file; it comes from the game that reads it.
    head.shapes.cellOutline = gameCellOutline();
    // A file with a header and no records also ends at a record's boundary.
    endedOnRecord = true;
}

bool RecordingReader::byte(std::uint8_t& value) {
    return bytes(&value, 1);
}

// Reads all count bytes or fails, leaving the offset where it was. It sets no fault itself:
// running out of bytes is the ordinary end where next() looks for a tag, and damage anywhere
// inside a record. The caller tells which.
bool RecordingReader::bytes(void* into, std::size_t count) {
    if (read + count > size) {
        return false;
    }
    file.read(static_cast<char*>(into), static_cast<std::streamsize>(count));
    // Catches a file that became shorter after its size was taken.
    if (file.gcount() != static_cast<std::streamsize>(count)) {
        return false;
    }
    read += count;
    return true;
}

// Undoes putVarint(): ac 02 gives 44 | 2 << 7, which is 300. The shifts run from 0 to 63, so ten
// bytes at most are read. On failure the fault is already set and callers need only return.
bool RecordingReader::varint(std::uint64_t& value, const char* what) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        std::uint8_t next = 0;
        if (!byte(next)) {
            return damaged(std::string("it is cut off inside ") + what);
        }
        value |= static_cast<std::uint64_t>(next & 0x7f) << shift;
        if ((next & 0x80) == 0) {
            return true;
        }
    }
    return damaged(std::string("a number too long for ") + what);
}

std::optional<Command> RecordingReader::nextCommand() {
    std::uint8_t kind = 0;
    if (!byte(kind)) {
        damaged("it is cut off inside a command");
        return std::nullopt;
    }
    // The speed came with version 2; before it, a recording played at normal speed throughout.
    if (kind == static_cast<std::uint8_t>(Command::Kind::SetSpeed) && head.version >= 2) {
        std::uint8_t speed = 0;
        if (!byte(speed)) {
            damaged("it is cut off inside a command");
            return std::nullopt;
        }
        // Checked before the cast, so that a byte beyond the table of speeds never becomes a
        // GameSpeed.
        if (speed >= gameSpeeds.size()) {
            damaged("a speed that is none of the game's");
            return std::nullopt;
        }
        return Command::setSpeed(static_cast<GameSpeed>(speed));
    }
    std::uint64_t x = 0, y = 0;
    if (!varint(x, "a command") || !varint(y, "a command")) {
        return std::nullopt;
    }
    // A varint can hold 64 bits, so the range is checked before the numbers are narrowed to int.
    if (kind > static_cast<std::uint8_t>(Command::Kind::OpenMenu) || !fitsInt32(unzigzag(x)) ||
        !fitsInt32(unzigzag(y))) {
        damaged("a command that is none of the player's");
        return std::nullopt;
    }
    return Command{static_cast<Command::Kind>(kind),
                   {static_cast<int>(unzigzag(x)), static_cast<int>(unzigzag(y))}};
}

// Keeps the first fault and ends the reading for good. The offset it names lies after the bytes
// already taken: an unknown tag right behind the 48-byte header is reported at byte 49. It returns
// false so that bytes' callers can pass the failure straight on.
bool RecordingReader::damaged(const std::string& what) {
    if (fault.empty()) {
        fault = "is damaged at byte " + std::to_string(read) + ": " + what;
    }
    over = true;
    return false;
}

std::optional<Record> RecordingReader::next() {
    if (over || !ok()) {
        return std::nullopt;
    }
    // Holds while no byte of the next record has been read; once a tag is taken it is false until
    // the record is whole, so a return from the middle of one leaves it false.
    endedOnRecord = true;
    std::uint8_t tag = 0;
    if (!byte(tag)) {
        over = true; // the file ends here, between two records
        return std::nullopt;
    }
    endedOnRecord = false;
    // Tested only after a byte was read: the file ending behind the end record is fine, one more
    // byte is not.
    if (ended) {
        damaged("something follows the end");
        return std::nullopt;
    }
    std::uint64_t value = 0;
    switch (tag) {
    case idleFrameTag:
    case commandFrameTag: {
        RecordedFrame frame;
        if (!varint(value, "a frame")) {
            return std::nullopt;
        }
        if (value > longestRecordedFrameMs) {
            damaged("a frame of " + std::to_string(value) + " ms");
            return std::nullopt;
        }
        frame.ms = static_cast<std::uint32_t>(value);
        if (tag == commandFrameTag) {
            std::uint64_t count = 0;
            if (!varint(count, "a frame")) {
                return std::nullopt;
            }
            // Checked before the reserve, so a damaged count cannot ask for a huge block of
            // memory. Zero is refused because writeFrame() gives such a frame the idle tag.
            if (count == 0 || count > mostCommandsInAFrame) {
                damaged("a frame says it holds " + std::to_string(count) + " commands");
                return std::nullopt;
            }
            frame.commands.reserve(static_cast<std::size_t>(count));
            for (std::uint64_t i = 0; i < count; ++i) {
                std::optional<Command> command = nextCommand();
                if (!command) {
                    return std::nullopt;
                }
                frame.commands.push_back(*command);
            }
        }
        // Counted only once its commands are read too; the end record is held against these sums.
        ++framesRead;
        msRead += frame.ms;
        endedOnRecord = true;
        return frame;
    }
    case secondTag: {
        RecordedSecond second;
        std::uint64_t score = 0;
        if (!varint(value, "a second") || !varint(score, "a second")) {
            return std::nullopt;
        }
        if (value == 0 || value > std::numeric_limits<std::uint32_t>::max() ||
            !fitsInt32(unzigzag(score))) {
            damaged("a second that cannot be");
            return std::nullopt;
        }
        std::uint8_t digest[8] = {};
        if (!bytes(digest, sizeof digest)) {
            damaged("it is cut off inside a second");
            return std::nullopt;
        }
        second.second = static_cast<std::uint32_t>(value);
        second.score = static_cast<std::int32_t>(unzigzag(score));
        for (int i = 7; i >= 0; --i) {
            second.digest = second.digest << 8 | digest[i];
        }
        endedOnRecord = true;
        return second;
    }
    case endTag: {
        RecordedEnd end;
        std::uint64_t playedMs = 0, score = 0;
        if (!varint(value, "the end") || !varint(playedMs, "the end") ||
            !varint(score, "the end")) {
            return std::nullopt;
        }
        std::uint8_t outcome = 0;
        std::uint8_t digest[8] = {};
        if (!byte(outcome) || !bytes(digest, sizeof digest)) {
            damaged("it is cut off inside the end");
            return std::nullopt;
        }
        // Unknown outcome bits are refused, and the numbers are checked before they are narrowed.
        if (value > std::numeric_limits<std::uint32_t>::max() || !fitsInt32(unzigzag(score)) ||
            (outcome & ~(wonBit | lostBit)) != 0) {
            damaged("an end that cannot be");
            return std::nullopt;
        }
        // Frames of 16 and 17 ms need an end that says 2 and 33; a frame missing or added on the
        // way shows here.
        if (value != framesRead || playedMs != msRead) {
            damaged("its end says " + std::to_string(value) + " frames of " +
                    std::to_string(playedMs) + " ms, and it holds " + std::to_string(framesRead) +
                    " of " + std::to_string(msRead));
            return std::nullopt;
        }
        end.frames = static_cast<std::uint32_t>(value);
        end.playedMs = playedMs;
        end.score = static_cast<std::int32_t>(unzigzag(score));
        end.won = (outcome & wonBit) != 0;
        end.lost = (outcome & lostBit) != 0;
        for (int i = 7; i >= 0; --i) {
            end.digest = end.digest << 8 | digest[i];
        }
        // Sets ended and not over, because the following call still has to look for bytes behind
        // the end.
        ended = true;
        endedOnRecord = true;
        return end;
    }
    // Without knowing the kind there is no telling how long the record is, so it cannot be
    // skipped.
    default:
        damaged("a record of an unknown kind (" + std::to_string(tag) + ")");
        return std::nullopt;
    }
}
