#include "ui/Looks.hpp"

#include "assets/AssetFile.hpp"
#include "assets/GameAssets.hpp"
#include "ui/Marks.hpp"

bool Looks::load(std::ostream& errors) {
    for (const TextureFile& file : textureFiles) {
        registry.loadTexture(file.path, file.key);
        if (!registry.getTexture(file.key)) {
            // Nothing in the game can stand in for a missing image: say what is wrong once and
            // stop rather than play invisibly.
            errors << imageProblem(file.path) << '\n';
            return false;
        }
    }
    if (isAssetFile(fontFile)) {
        font.loadFromFile(fontFile); // without it the texts show nothing and the game goes on
    }
    // Without the bold face the regular one stands in.
    if (!isAssetFile(boldFontFile) || !boldFont.loadFromFile(boldFontFile)) {
        if (isAssetFile(fontFile)) {
            boldFont.loadFromFile(fontFile);
        }
    }
    hud = makeHudTexts(font);
    cellHalo.loadFromImage(haloAround(image(key::cell1).copyToImage()));
    const std::array<const char*, 3> glucose{key::glucose1, key::glucose2, key::glucose3};
    for (std::size_t i = 0; i < glucose.size(); ++i) {
        glucoseRings[i].loadFromImage(ringAround(image(glucose[i]).getSize()));
    }
    packAtlas();
    return true;
}

void Looks::fitTo(const PixelGrid& grid) {
    canvas.setPixelGrid(grid);
    if (lifeLabels.windowSize() != grid.characterSize(lifeLabelSize) ||
        figureLabels.windowSize() != grid.characterSize(figureSizePx)) {
        packAtlas();
    }
}

void Looks::packAtlas() {
    const PixelGrid& grid = canvas.pixelGrid();
    lifeLabels.reload(grid);
    figureLabels.reload(grid);
    canvas.useAtlas(nullptr); // nothing pending may point into the atlas that goes
    atlas = packWorldAtlas(registry, {&lifeLabels.sheet(), &figureLabels.sheet(), &cellHalo,
                                      &glucoseRings[0], &glucoseRings[1], &glucoseRings[2]});
    canvas.useAtlas(atlas.get());
}
