#include "ui/Looks.hpp"

#include "assets/AssetFile.hpp"
#include "assets/GameAssets.hpp"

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
    registry.loadOutline(cellOutlineText, key::cellOutline);
    registry.addAnimation(makeDivisionAnimation(), key::divisionAnimation);
    if (isAssetFile(fontFile)) {
        font.loadFromFile(fontFile); // without it the texts show nothing and the game goes on
    }
    hud = makeHudTexts(font);
    lifeLabels.reload();
    figureLabels.reload();
    atlas = packWorldAtlas(registry, {&lifeLabels.sheet(), &figureLabels.sheet()});
    canvas.useAtlas(atlas.get());
    return true;
}
