// Writes the game's images, music and sound effects, and the README's legend, under the given
// repository root. Every file is computed from the code here, so running it again gives the same
// assets.
#include "Effects.hpp"
#include "Images.hpp"
#include "Legend.hpp"
#include "Music.hpp"
#include "TextRenderer.hpp"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_assets REPOSITORY_ROOT REGULAR_FONT BOLD_FONT\n";
        return 2;
    }
    const std::string root = argv[1];
    const TextRenderer regular(argv[2]);
    const TextRenderer bold(argv[3]);
    makeImages(root + "/img", regular, bold);
    makeLegend(root + "/img", root + "/docs/legend.png", regular);
    makeDesktopIcon(root + "/desktop/zymora-256.png");
    makeMusic(root + "/song/song.ogg");
    makeEffects(root + "/song");
    return 0;
}
