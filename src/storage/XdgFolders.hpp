#pragma once

#include <optional>
#include <string>

// The folders where the game keeps its files, as the XDG base directory rules name them: the
// variable when it holds an absolute path, otherwise its default under HOME. Nothing when neither
// gives an absolute path.

// $XDG_DATA_HOME/zymora, or ~/.local/share/zymora: the best score.
std::optional<std::string> gameDataFolder();
// $XDG_CONFIG_HOME/zymora, or ~/.config/zymora: the player's settings.
std::optional<std::string> gameConfigFolder();
// $XDG_STATE_HOME/zymora, or ~/.local/state/zymora: what the game leaves behind as it plays, the
// recordings of the play-throughs.
std::optional<std::string> gameStateFolder();
