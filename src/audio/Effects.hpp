#pragma once

#include "world/Cues.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// What the player hears: an effect for each cue the world notes that has a sound, and the
// warning the screen raises when ATP runs low.
enum class Effect {
    Swallow,
    AtpPaid,
    Division,
    Expiry,
    Refusal,
    BossHurt,
    Won,
    Lost,
    LowAtp, // ATP has just fallen below 10
};

constexpr std::size_t effectCount = 9;

// Each effect's file, relative to the working directory, in the order of Effect.
constexpr std::array<const char*, effectCount> effectFiles{{
    "song/swallow.ogg",
    "song/atp.ogg",
    "song/division.ogg",
    "song/expiry.ogg",
    "song/refusal.ogg",
    "song/boss-hurt.ogg",
    "song/won.ogg",
    "song/lost.ogg",
    "song/low-atp.ogg",
}};

// The effect a cue sounds, if it has one: what happened only for the eye is not heard.
std::optional<Effect> effectOf(Cue cue);

// What a frame's notes sound, in their order, and then the low ATP's warning when it is due: into
// heard, emptied first and keeping its storage, so that a frame allocates nothing.
void effectsOf(const Notes& notes, bool lowAtpDue, std::vector<Effect>& heard);
