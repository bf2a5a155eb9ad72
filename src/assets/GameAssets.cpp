/*
 * Builds the division animation from the six cell pictures in order, each lasting divisionFrameMs.
 */
#include "assets/GameAssets.hpp"

Animation makeDivisionAnimation() {
    std::vector<AnimationFrame> frames;
    for (const char* frameKey :
         {key::cell1, key::cell2, key::cell3, key::cell4, key::cell5, key::cell6}) {
        frames.emplace_back(frameKey, divisionFrameMs);
    }
    return Animation(std::move(frames));
}
