#pragma once

#include "TextRenderer.hpp"

#include <string>

// Writes every image of the game into imgDir.
void makeImages(const std::string& imgDir, const TextRenderer& regular, const TextRenderer& bold);
