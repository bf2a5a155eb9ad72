#pragma once

#include <cstdlib>
#include <string>

// The build whose game the tests test: the one they were compiled in, unless ZYMORA_GAME_BUILD
// names another. The sanitizer build runs the tests the Release build compiled, with its own game.
inline std::string gameBuildDir() {
    const char* other = std::getenv("ZYMORA_GAME_BUILD");
    return other && *other ? other : ZYMORA_BUILD_DIR;
}

// The game's binary in that build.
inline std::string gameBinary() {
    return gameBuildDir() + "/zymora";
}

// The stand-in that keeps scores through that build's code.
inline std::string scoreKeeperBinary() {
    return gameBuildDir() + "/tests/score_keeper";
}

// Where the tests keep the pictures they take: beside the game they played.
inline std::string screenshotsDir() {
    return gameBuildDir() + "/screenshots";
}
