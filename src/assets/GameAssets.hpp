#pragma once

#include <array>

// Registry keys. Each key lives here once, so a misspelt key does not compile.
namespace key {
constexpr const char* menu = "menu";
constexpr const char* menuDivide = "menuM";
constexpr const char* menuRemove = "menuA";
constexpr const char* lifeBoss = "lifeBoss";
constexpr const char* gameOver = "gameOver";
constexpr const char* won = "won";
constexpr const char* background = "bg";
constexpr const char* glucose1 = "glucose1";
constexpr const char* glucose2 = "glucose2";
constexpr const char* glucose3 = "glucose3";
constexpr const char* boss = "boss";
constexpr const char* lipid1 = "lipid1";
constexpr const char* cell1 = "cell1";
constexpr const char* cell2 = "cell2";
constexpr const char* cell3 = "cell3";
constexpr const char* cell4 = "cell4";
constexpr const char* cell5 = "cell5";
constexpr const char* cell6 = "cell6";
constexpr const char* cellSelected = "cellSel";
constexpr const char* cellShortLived = "cellShort";
constexpr const char* soundAll = "soundAll";
constexpr const char* soundEffects = "soundEffects";
constexpr const char* soundOff = "soundOff";
constexpr const char* guideButton = "guide";
constexpr const char* fullscreenButton = "fullscreen";
constexpr const char* windowedButton = "windowed";
constexpr const char* speedNormal = "speedNormal";
constexpr const char* speedRelaxed = "speedRelaxed";
constexpr const char* speedGentle = "speedGentle";
} // namespace key

struct TextureFile {
    const char* key;
    const char* path; // relative to the working directory
};

// Every image the game draws, in the order the set-up loads them.
constexpr std::array<TextureFile, 29> textureFiles{{
    {key::menu, "img/menu.png"},
    {key::menuDivide, "img/menuM.png"},
    {key::menuRemove, "img/menuA.png"},
    {key::lifeBoss, "img/lifeBoss.png"},
    {key::gameOver, "img/gameOver.png"},
    {key::won, "img/won.png"},
    {key::background, "img/bg.png"},
    {key::glucose1, "img/glucose1.png"},
    {key::glucose2, "img/glucose2.png"},
    {key::glucose3, "img/glucose3.png"},
    {key::boss, "img/boss.png"},
    {key::lipid1, "img/lipid1.png"},
    {key::cell1, "img/cell1.png"},
    {key::cell2, "img/cell2.png"},
    {key::cell3, "img/cell3.png"},
    {key::cell4, "img/cell4.png"},
    {key::cell5, "img/cell5.png"},
    {key::cell6, "img/cell6.png"},
    {key::cellSelected, "img/cellSel.png"},
    {key::cellShortLived, "img/cellShort.png"},
    {key::soundAll, "img/soundAll.png"},
    {key::soundEffects, "img/soundEffects.png"},
    {key::soundOff, "img/soundOff.png"},
    {key::guideButton, "img/guide.png"},
    {key::fullscreenButton, "img/fullscreen.png"},
    {key::windowedButton, "img/windowed.png"},
    {key::speedNormal, "img/speedNormal.png"},
    {key::speedRelaxed, "img/speedRelaxed.png"},
    {key::speedGentle, "img/speedGentle.png"},
}};

constexpr const char* iconFile = "img/icon.png";
constexpr const char* fontFile = "font/trebuc.ttf";
// The same face in bold, for what must read at a glance though small: the cells' lives.
constexpr const char* boldFontFile = "font/bold.ttf";
constexpr const char* musicFile = "song/song.ogg";
// A won game the guide offers to watch, made by tools/make_replays.sh.
constexpr const char* wonGameFile = "demo/a-game-won.replay";

// The shape of the cell images, for clicks that must land on the cell and not on a corner of its
// picture.
constexpr const char* cellOutlineText =
    "23:4-41:1-59:14-67:31-65:50-51:67-33:72-15:67-4:55-0:37-7:15";

// Images up to this size on each side share one atlas texture: every image of the world but the
// field and the two end images, which cover the whole window.
constexpr unsigned atlasMaxImageSide = 512;

// A cell pinching in two, frame by frame.
constexpr std::array<const char*, 6> divisionFrameImages{key::cell1, key::cell2, key::cell3,
                                                         key::cell4, key::cell5, key::cell6};
