#pragma once

#include <cstdint>
#include <optional>

class Looks;
class World;

// The best score as the end screens show it: the best kept so far for the speed this play-through
// counts at, and whether this play-through's kept score set it.
struct BestShown {
    std::optional<std::int32_t> best;
    bool newBest = false;
};

// Covers the frame with the game-over image when lost, otherwise with the won image when won, and
// shows below the image's panel this play-through's score, large, the slowest speed it was played
// at, and that speed's best ("New best!" too when this play-through's lost score set it). The
// world behind goes on.
void drawEndImage(const World& world, const BestShown& best, Looks& looks);
