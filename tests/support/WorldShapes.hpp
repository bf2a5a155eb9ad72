#pragma once

#include "assets/Shapes.hpp"

#include <cstdlib>
#include <iostream>
#include <string>

// The shapes of the game's own images, read once from the repository: what the world's rules are
// played with, here as in the game.
inline const Shapes& gameShapes() {
    static const Shapes shapes = [] {
        const std::optional<Shapes> loaded = loadShapes(ZYMORA_ROOT, std::cerr);
        if (!loaded) {
            std::cerr << "the game's images are not in " ZYMORA_ROOT "/img\n";
            std::abort();
        }
        return *loaded;
    }();
    return shapes;
}
