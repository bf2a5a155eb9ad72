// Writes the game's images and music under the given repository root. Every file is computed
// from the code here, so running it again gives the same assets.
#include "Images.hpp"
#include "Music.hpp"
#include "TextRenderer.hpp"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_assets REPOSITORY_ROOT FONT_DIR\n";
        return 2;
    }
    const std::string root = argv[1];
    const std::string fontDir = argv[2];
    const TextRenderer regular(fontDir + "/DejaVuSans.ttf");
    const TextRenderer bold(fontDir + "/DejaVuSans-Bold.ttf");
    makeImages(root + "/img", regular, bold);
    makeMusic(root + "/song/song.ogg");
    return 0;
}
