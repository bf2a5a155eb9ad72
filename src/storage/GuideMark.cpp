#include "storage/GuideMark.hpp"

#include "storage/KeptSetting.hpp"

#include <string>

namespace {
constexpr const char* what = "the guide's mark";
constexpr const char* seenLine = "seen";
// The line and a newline, with room to spare: anything much larger is not ours.
constexpr std::size_t guideMarkLargestBytes = 64;
} // namespace

bool loadGuideSeen(std::ostream& errors) {
    bool seen = false;
    readSetting(
        guideMarkFileName, what, guideMarkLargestBytes,
        [&](const std::string& text) -> std::string {
            seen = text == seenLine || text == std::string(seenLine) + "\n";
            return seen ? "" : "not the line \"seen\"";
        },
        errors);
    return seen;
}

void keepGuideSeen(std::ostream& errors) {
    keepSetting(guideMarkFileName, what, std::string(seenLine) + "\n", errors);
}
