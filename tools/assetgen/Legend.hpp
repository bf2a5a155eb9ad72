#pragma once

#include "TextRenderer.hpp"

#include <string>

// The README's legend: the game's own images, read back from imgDir as the game loads them, on a
// strip of the field, each with what it is and what it is worth.
void makeLegend(const std::string& imgDir, const std::string& path, const TextRenderer& font);
