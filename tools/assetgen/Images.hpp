#pragma once

#include "TextRenderer.hpp"

#include <string>

// Writes every image of the game into imgDir.
void makeImages(const std::string& imgDir, const TextRenderer& regular, const TextRenderer& bold);

// Writes the game's icon at 256 by 256, for desktops that show it large.
void makeDesktopIcon(const std::string& path);
