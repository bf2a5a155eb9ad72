/*
 * Sorts a path by its file status alone, and from that decides whether it may be loaded and how to
 * explain an image that could not be.
 */
#include "assets/AssetFile.hpp"

#include <filesystem>
#include <system_error>

AssetFileKind assetFileKind(const std::string& path) {
    // With an error code the status call reports failure instead of throwing, so a path inside a
    // folder that may not be searched counts as Missing.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return AssetFileKind::Missing;
    }
    return std::filesystem::is_regular_file(status) ? AssetFileKind::File : AssetFileKind::NotAFile;
}

bool isAssetFile(const std::string& path) {
    return assetFileKind(path) == AssetFileKind::File;
}

std::string imageProblem(const std::string& path) {
    // Anything that exists, even a folder, gets the second message.
    if (assetFileKind(path) == AssetFileKind::Missing) {
        return "zymora: cannot find " + path +
               "; start the game with its launcher, zymora, or from the folder that holds img/, "
               "font/ and song/";
    }
    return "zymora: " + path +
           " is not a readable image; rebuild the assets with bash tools/make_assets.sh, or "
           "reinstall the game";
}
