#pragma once

#include <cstdlib>
#include <string>

// The build whose game the end-to-end tests play: the one they were built with, unless
// ZYMORA_GAME_BUILD names another. The sanitizer build's run plays its own game with the tests
// of the Release build, which need no sanitizing themselves: they only drive and watch it.
inline std::string gameBuildDir() {
    const char* other = std::getenv("ZYMORA_GAME_BUILD");
    return other && *other ? other : ZYMORA_BUILD_DIR;
}

// The game's binary in that build.
inline std::string gameBinary() {
    return gameBuildDir() + "/zymora";
}

// Where the tests keep the pictures they take: beside the game they played.
inline std::string screenshotsDir() {
    return gameBuildDir() + "/screenshots";
}
