#include "app/AllocatorTuning.hpp"
#include "app/Game.hpp"
#include "app/PlayThroughs.hpp"

int main() {
    keepLargeBlocksInTheHeap();
    return runPlayThroughs<Game>();
}
