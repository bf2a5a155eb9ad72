#include "app/Game.hpp"

#include <memory>

int main() {
    for (;;) {
        auto game = std::make_unique<Game>();
        const bool again = game->run();
        const bool assetsMissing = game->assetsMissing;
        game.reset(); // the old play-through, its window and its music, ends before the next
        if (assetsMissing) {
            return 1;
        }
        if (!again) {
            return 0;
        }
    }
}
