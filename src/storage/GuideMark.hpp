#pragma once

#include <ostream>

// The mark that the player has been through the guide once, so that later starts play at once.
// A settings file of its own holding one line, "seen".

constexpr const char* guideMarkFileName = "guide";

// Whether the kept mark says the guide was seen: false with nothing kept. Anything but the one
// line costs one line on errors and counts as unseen, so the guide shows again.
bool loadGuideSeen(std::ostream& errors);

// Keeps the mark. Nowhere to write costs one line on errors.
void keepGuideSeen(std::ostream& errors);
