/*
 * Turns refusal notes into timed copies of a template text, ages them and draws them at the
 * pointer.
 */
#include "ui/Messages.hpp"

#include "draw/DrawBatch.hpp"

namespace {
constexpr float abovePointerPx = 20.0f;
} // namespace

void Messages::takeNotes(const Notes& notes, const sf::Text& message) {
    for (const Note& note : notes) {
        if (note.cue == Cue::Refusal) {
            shown.emplace_back(message, showMs);
        }
    }
}

// Erasing moves the next message into place i, so i advances only when a message stays. With
// frames of 500 ms, a new message stands at 0 after three and goes at the fourth.
void Messages::age(double frameTime) {
    for (std::size_t i = 0; i < shown.size();) {
        shown[i].remaining -= frameTime;
        if (shown[i].remaining < 0.0) {
            shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void Messages::draw(DrawBatch& canvas, sf::Vector2i pointer) {
    const sf::Vector2f place(static_cast<float>(pointer.x),
                             static_cast<float>(pointer.y) - abovePointerPx);
    for (TimedText& message : shown) {
        message.text.setPosition(place);
        canvas.draw(message.text);
    }
}
