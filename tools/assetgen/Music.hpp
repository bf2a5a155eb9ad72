#pragma once

#include <string>

// Writes the soundtrack: a calm Ogg Vorbis loop whose end runs seamlessly into its start.
void makeMusic(const std::string& path);
