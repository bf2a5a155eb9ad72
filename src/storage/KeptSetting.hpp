#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

// The player's small settings, one file each in the game's config folder ($XDG_CONFIG_HOME/zymora):
// read strictly, replaced atomically under their lock, and never worth more than a line on
// stderr when something is wrong with them. `what` names the setting in those lines ("the sound
// setting").

// Hands the text of the setting file name to accept, which answers why it refuses it (empty when
// it takes it). Nothing there, or no config folder at all, is no problem and calls nothing. A file
// that is odd (a folder, a FIFO, larger than maxBytes, unreadable) or refused costs one line on
// errors: "zymora: ignoring WHAT in PATH: PROBLEM".
void readSetting(const std::string& name, const std::string& what, std::size_t maxBytes,
                 const std::function<std::string(const std::string& text)>& accept,
                 std::ostream& errors);

// Replaces the setting file name with text. Nowhere to write (no folder, a held lock, a read-only
// folder) costs one line on errors: "zymora: cannot keep WHAT...".
void keepSetting(const std::string& name, const std::string& what, const std::string& text,
                 std::ostream& errors);
