/*
 * Turns the speed into one line of text and back, leaving the reading and writing of the file to
 * the shared setting functions.
 */
#include "app/SpeedSetting.hpp"

#include "storage/KeptSetting.hpp"

#include <optional>
#include <string>

namespace {
constexpr const char* what = "the speed setting";
// The longest name and a newline, with room to spare: anything much larger is not ours.
constexpr std::size_t largestFileBytes = 64;
} // namespace

GameSpeed loadKeptSpeed(std::ostream& errors) {
    GameSpeed speed = GameSpeed::Normal;
    readSetting(
        speedFileName, what, largestFileBytes,
        [&](const std::string& text) -> std::string {
            std::string line = text;
            // One newline at most is dropped: "relaxed" and a newline gives relaxed, but a second
            // newline or a trailing space stays part of the name.
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
            }
            const std::optional<GameSpeed> kept = speedNamed(line);
            if (!kept) {
                return "not one of normal, relaxed and gentle";
            }
            // Assigned only once the name is recognised, so a refused text leaves Normal to be
            // returned.
            speed = *kept;
            return "";
        },
        errors);
    return speed;
}

void keepSpeed(GameSpeed speed, std::ostream& errors) {
    keepSetting(speedFileName, what, std::string(speedName(speed)) + "\n", errors);
}
