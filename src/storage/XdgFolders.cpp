/*
 * Builds the game's folder paths from the environment alone, without creating them or checking
 * that they exist.
 */
#include "storage/XdgFolders.hpp"

#include <cstdlib>

namespace {
// An empty value fails here too, so it counts as unset.
bool absolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::optional<std::string> gameFolderIn(const char* variable, const char* underHome) {
    // A relative value is to be ignored, as if it were not set.
    if (const char* base = std::getenv(variable); absolute(base)) {
        return std::string(base) + "/zymora";
    }
    // With HOME=/home/u and no usable XDG_CONFIG_HOME, the config folder is
    // /home/u/.config/zymora.
    if (const char* home = std::getenv("HOME"); absolute(home)) {
        return std::string(home) + "/" + underHome + "/zymora";
    }
    return std::nullopt;
}
} // namespace

std::optional<std::string> gameDataFolder() {
    return gameFolderIn("XDG_DATA_HOME", ".local/share");
}

std::optional<std::string> gameConfigFolder() {
    return gameFolderIn("XDG_CONFIG_HOME", ".config");
}

std::optional<std::string> gameStateFolder() {
    return gameFolderIn("XDG_STATE_HOME", ".local/state");
}
