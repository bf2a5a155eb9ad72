/*
 * Hands out a recording's frames in file order, passing over the records of other kinds.
 */
#include "replay/Playback.hpp"

std::optional<RecordedFrame> Playback::nextFrame() {
    while (std::optional<Record> record = reader.next()) {
        if (auto* frame = std::get_if<RecordedFrame>(&*record)) {
            return std::move(*frame);
        }
    }
    return std::nullopt;
}
