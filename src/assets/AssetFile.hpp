#pragma once

#include <string>

// What lies at the path of one of the game's files.
enum class AssetFileKind {
    Missing,  // nothing, or nothing the game may look at
    NotAFile, // a folder, a FIFO, a device: nothing to read an asset from
    File,     // a regular file, directly or through links
};

// Looks without opening: a FIFO would block an open, and SFML's loaders spin on a folder.
AssetFileKind assetFileKind(const std::string& path);

// Whether the game may hand the path to SFML: only a regular file.
bool isAssetFile(const std::string& path);

// The one line the game prints when it cannot load the image at path, saying what is wrong: a
// missing file (most often, the game was started from another folder) or one that is not a
// readable image.
std::string imageProblem(const std::string& path);
