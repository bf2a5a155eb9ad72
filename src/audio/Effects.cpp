/*
 * Translates world cues into audible effects, one at a time or as a whole list with the low-ATP
 * warning appended.
 */
#include "audio/Effects.hpp"

std::optional<Effect> effectOf(Cue cue) {
    switch (cue) {
    case Cue::Swallow:
        return Effect::Swallow;
    case Cue::AtpPaid:
        return Effect::AtpPaid;
    case Cue::Division:
        return Effect::Division;
    case Cue::Expiry:
        return Effect::Expiry;
    case Cue::Refusal:
        return Effect::Refusal;
    case Cue::BossHurt:
        return Effect::BossHurt;
    case Cue::Won:
        return Effect::Won;
    case Cue::Lost:
        return Effect::Lost;
    // Listed by name without a default, so a compiler that warns about unhandled enumerators can
    // point out a newly added cue.
    case Cue::BrokenUp:
    case Cue::LipidBroken:
    case Cue::Spent:
        break;
    }
    return std::nullopt;
}

void effectsOf(const Notes& notes, bool lowAtpDue, std::vector<Effect>& heard) {
    heard.clear();
    for (const Note& note : notes) {
        // Repeated cues stay repeated here; thinning them out is left to the throttle.
        if (const std::optional<Effect> effect = effectOf(note.cue)) {
            heard.push_back(*effect);
        }
    }
    if (lowAtpDue) {
        heard.push_back(Effect::LowAtp);
    }
}
