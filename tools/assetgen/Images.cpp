#include "Images.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

constexpr float halfTurn = 3.14159265f; // pi: half a turn, in radians

// The cell's shape: the same eleven points by which the game decides whether a click hit a cell,
// so what the player sees is what the game counts.
const std::vector<Vec> cellShape{{23, 4},  {41, 1},  {59, 14}, {67, 31}, {65, 50}, {51, 67},
                                 {33, 72}, {15, 67}, {4, 55},  {0, 37},  {7, 15}};
constexpr unsigned cellWidth = 68;
constexpr unsigned cellHeight = 73;

// Deterministic value noise, so every run of the generator writes the same files.
float hashNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.f;
}

void makeBackground(const std::string& path) {
    Canvas canvas(1366, 768);
    const Rgba deep = rgba(8, 24, 38);
    const Rgba light = rgba(22, 52, 66);
    canvas.fill([&](Vec p) {
        // A dim, slow-varying field: light in the middle, darker towards the edges, with soft
        // blotches like out-of-focus matter far below the colony.
        const float dx = (p.x - 683.f) / 900.f, dy = (p.y - 384.f) / 620.f;
        const float vignette = clamp01(1.f - (dx * dx + dy * dy));
        // Warped waves rather than lattice noise: no grid shows through.
        const float wx = p.x + 40.f * std::sin(p.y / 97.f), wy = p.y + 40.f * std::sin(p.x / 131.f);
        const float blotches = 0.5f + 0.25f * std::sin(wx / 151.f + 1.3f * std::sin(wy / 89.f)) +
                               0.25f * std::sin(wy / 117.f + 1.7f * std::sin(wx / 193.f));
        Rgba colour = mix(deep, light, 0.25f + 0.55f * vignette * blotches);
        colour.a = 1.f;
        return colour;
    });
    // Faint rings of drifting vesicles: big enough to read as depth, too faint to read as objects.
    for (int i = 0; i < 26; ++i) {
        const Vec centre{hashNoise(i, 0, 7) * 1366.f, hashNoise(i, 1, 7) * 768.f};
        const float radius = 12.f + 40.f * hashNoise(i, 2, 7);
        canvas.shape([&](Vec p) { return std::abs(sdCircle(p, centre, radius)) - 1.2f; },
                     rgba(90, 150, 160, 0.05f));
        canvas.shape([&](Vec p) { return sdCircle(p, centre, radius); },
                     rgba(70, 120, 130, 0.025f));
    }
    canvas.save(path);
}

struct CellLook {
    Rgba membrane;
    Rgba cytoplasmEdge;
    Rgba cytoplasmCentre;
    Rgba nucleus;
    Rgba glow; // a ring outside the membrane; transparent for none
};

const CellLook plainCell{rgba(40, 120, 60), rgba(70, 175, 95, 0.82f), rgba(150, 225, 150, 0.78f),
                         rgba(28, 70, 60), rgba(0, 0, 0, 0)};
// A cell born of one whose life ran out: it lives 10 s, and its colour says so at a glance.
const CellLook shortLivedCell{rgba(150, 55, 50), rgba(225, 120, 100, 0.85f),
                              rgba(250, 195, 175, 0.8f), rgba(95, 35, 40), rgba(0, 0, 0, 0)};
const CellLook selectedCell{rgba(255, 240, 120), rgba(110, 215, 140, 0.9f),
                            rgba(205, 255, 200, 0.88f), rgba(28, 80, 60),
                            rgba(255, 235, 90, 0.95f)};

// Paints a cell whose body is the region where body(p) < 0, with nuclei at the given centres.
void paintCell(Canvas& canvas, const Field& body, const std::vector<Vec>& nuclei,
               float nucleusRadius, const CellLook& look) {
    if (look.glow.a > 0.f) {
        canvas.shape([&](Vec p) { return body(p) - 0.5f; }, look.glow);
    }
    const float membraneWidth = look.glow.a > 0.f ? 3.f : 2.2f;
    canvas.shape([&](Vec p) { return body(p) + (look.glow.a > 0.f ? 1.5f : 0.f); },
                 [&](Vec p, float d) {
                     if (d > -membraneWidth) {
                         return look.membrane;
                     }
                     // Lighter towards the inside and the upper left, as if lit from there.
                     const float depth = clamp01(-d / 16.f);
                     const float light = clamp01(0.5f - (p.x + p.y - 50.f) / 120.f);
                     return mix(look.cytoplasmEdge, look.cytoplasmCentre,
                                depth * (0.6f + 0.4f * light));
                 });
    // A few small organelles scattered in the cytoplasm.
    const std::array<Vec, 5> organelles{{{18, 30}, {28, 58}, {50, 22}, {20, 45}, {55, 42}}};
    for (const Vec& o : organelles) {
        canvas.shape(
            [&](Vec p) {
                return std::max(sdEllipse(p, o, {3.2f, 2.0f}), body(p) + 5.f);
            },
            rgba(40, 110, 70, 0.55f));
    }
    for (const Vec& centre : nuclei) {
        canvas.shape(
            [&](Vec p) { return std::max(sdCircle(p, centre, nucleusRadius), body(p) + 3.f); },
            [&](Vec p, float d) {
                const float rim = clamp01((d + 2.f) / 2.f);
                Rgba c = mix(look.nucleus, rgba(60, 130, 100), rim * 0.6f);
                (void)p;
                return c;
            });
        // No highlight on the nucleus: the cell's number stands there, and a pale spot under
        // its first digit made it read as another.
    }
}

float cellBody(Vec p) {
    return sdPolygon(p, cellShape);
}

void makeCell(const std::string& path, const CellLook& look) {
    Canvas canvas(cellWidth, cellHeight);
    paintCell(canvas, cellBody, {{40.f, 43.f}}, 11.f, look);
    canvas.save(path);
}

// Stage t of the cell pinching in two along its diagonal, 0 whole to 1 two round halves. The
// halves head for the corners where the game puts the two daughters.
void makeDivisionStage(const std::string& path, float t) {
    Canvas canvas(cellWidth, cellHeight);
    const Vec first{22.f, 23.f}, second{46.f, 50.f};
    const float radius = 21.f;
    const Field twoHalves = [&](Vec p) {
        return std::min(sdCircle(p, first, radius), sdCircle(p, second, radius));
    };
    // Blending the distance fields morphs one shape into the other and pinches a waist on the way.
    const Field body = [&](Vec p) { return (1.f - t) * cellBody(p) + t * twoHalves(p) + t * 4.f; };
    const Vec middle{34.f, 36.5f};
    const float spread = smoothstep(0.f, 1.f, t);
    const std::vector<Vec> nuclei{middle + (first - middle) * spread + Vec{3, 3} * (1 - spread),
                                  middle + (second - middle) * spread + Vec{6, 6} * (1 - spread)};
    paintCell(canvas, body, nuclei, 11.f - 3.f * spread, plainCell);
    canvas.save(path);
}

// A cell with its nucleus, designed on a 32-pixel grid and drawn at any size from that design:
// the window's icon at 32, the desktop's at 256.
void makeIcon(const std::string& path, unsigned size) {
    Canvas canvas(size, size);
    const float scale = static_cast<float>(size) / 32.f;
    // Distances are measured in the design's pixels, so the edges stay as soft at every size.
    const auto design = [scale](Vec p) { return p * (1.f / scale); };
    const Field body = [&](Vec p) {
        return sdEllipse(design(p), {16.f, 16.5f}, {14.5f, 15.f}) * scale;
    };
    canvas.shape(body, [scale](Vec, float d) {
        const float inside = -d / scale;
        return inside < 2.f ? rgba(40, 120, 60)
                            : mix(rgba(70, 175, 95), rgba(160, 230, 160), clamp01(inside / 8.f));
    });
    canvas.shape(
        [&](Vec p) {
            return sdCircle(design(p), {18.f, 18.f}, 5.5f) * scale;
        },
        rgba(28, 70, 60));
    canvas.save(path);
}

// Glucose is a six-membered ring; the three kinds grow in size and in rings with their worth, and
// each has a colour of its own, so a glance tells them apart without weighing sizes: yellow
// (30 ATP), orange (90) and a cyan crystal (210).
void makeGlucose(const std::string& path, unsigned size, const Rgba& ring, const Rgba& core,
                 int rings) {
    Canvas canvas(size, size);
    const Vec centre{size / 2.f, size / 2.f};
    const float radius = size / 2.f - 1.f;
    canvas.shape([&](Vec p) { return sdHexagon(p, centre, radius); },
                 [&](Vec p, float d) {
                     const float shine = clamp01(
                         1.f - length(p - centre + Vec{radius * 0.3f, radius * 0.3f}) / radius);
                     return d > -1.8f ? ring : mix(core, rgba(255, 250, 225), shine * 0.5f);
                 });
    for (int i = 1; i < rings; ++i) {
        const float inner = radius * (1.f - 0.33f * static_cast<float>(i));
        canvas.shape([&](Vec p) { return std::abs(sdHexagon(p, centre, inner)) - 0.8f; }, ring);
    }
    canvas.save(path);
}

// A lipid droplet: a round, glossy, violet bead ringed by the heads of its molecules; no corners
// and no yellow, so it never reads as glucose.
void makeLipid(const std::string& path) {
    Canvas canvas(40, 40);
    const Vec centre{20.f, 20.f};
    for (int i = 0; i < 14; ++i) {
        const float angle = static_cast<float>(i) * 2.f * halfTurn / 14.f;
        const Vec head{centre.x + 16.5f * std::cos(angle), centre.y + 16.5f * std::sin(angle)};
        canvas.shape([&](Vec p) { return sdCircle(p, head, 3.f); }, rgba(235, 120, 215));
    }
    canvas.shape([&](Vec p) { return sdCircle(p, centre, 15.5f); },
                 [&](Vec p, float d) {
                     const float shine = clamp01(1.f - length(p - Vec{15.f, 14.f}) / 14.f);
                     Rgba c = mix(rgba(120, 40, 140), rgba(200, 90, 210), shine);
                     return d > -1.5f ? rgba(90, 25, 105) : c;
                 });
    canvas.shape(
        [&](Vec p) {
            return sdEllipse(p, {14.5f, 13.5f}, {4.5f, 3.f});
        },
        rgba(255, 230, 255, 0.75f));
    canvas.save(path);
}

// The boss: a spiked virus with a face. Its life-bar frame is drawn by the game at (96, 226)
// within this image, so the image carries the dark socket that the frame sits in.
void makeBoss(const std::string& path) {
    constexpr unsigned width = 296, height = 310;
    Canvas canvas(width, height);
    const Vec centre{148.f, 180.f};
    const float radius = 105.f;
    for (int i = 0; i < 16; ++i) {
        const float angle = (static_cast<float>(i) + 0.5f) * 2.f * halfTurn / 16.f;
        const Vec direction{std::cos(angle), std::sin(angle)};
        const Vec base = centre + direction * (radius - 6.f);
        const Vec tip = centre + direction * (radius + 18.f);
        canvas.shape([&](Vec p) { return sdSegment(p, base, tip) - 3.f; }, rgba(120, 30, 70));
        canvas.shape([&](Vec p) { return sdCircle(p, tip, 7.f); },
                     [&](Vec p, float d) {
                         return d > -1.5f ? rgba(90, 15, 50)
                                          : mix(rgba(230, 80, 120), rgba(150, 35, 80),
                                                clamp01(length(p - tip + Vec{2, 2}) / 7.f));
                     });
    }
    canvas.shape([&](Vec p) { return sdCircle(p, centre, radius); },
                 [&](Vec p, float d) {
                     if (d > -3.f) {
                         return rgba(80, 12, 45);
                     }
                     const float shine = clamp01(1.f - length(p - Vec{110.f, 130.f}) / 150.f);
                     // Capsid facets: a faint hexagonal pattern over the body.
                     const float cell = 22.f;
                     const float qx = p.x / cell, qy = p.y / (cell * 0.866f);
                     const float facet =
                         std::abs(std::sin(qx * halfTurn) * std::sin(qy * halfTurn));
                     Rgba c = mix(rgba(110, 20, 60), rgba(205, 55, 95), shine);
                     return mix(c, rgba(80, 10, 40), 0.18f * smoothstep(0.1f, 0.0f, facet));
                 });
    // Eyes, narrowed.
    for (const float eyeX : {118.f, 178.f}) {
        const Vec eye{eyeX, 160.f};
        canvas.shape([&](Vec p) { return sdEllipse(p, eye, {17.f, 12.f}); }, rgba(255, 240, 210));
        canvas.shape(
            [&](Vec p) {
                return sdCircle(p, eye + Vec{eyeX < 148.f ? 4.f : -4.f, 2.f}, 6.5f);
            },
            rgba(30, 5, 15));
        const float slope = eyeX < 148.f ? 0.35f : -0.35f;
        canvas.shape(
            [&](Vec p) {
                const float lid = (p.y - (eye.y - 4.f)) + slope * (p.x - eye.x);
                return std::max(-lid, sdEllipse(p, eye, {19.f, 15.f}));
            },
            rgba(120, 22, 62));
        canvas.shape(
            [&](Vec p) {
                const Vec a{eye.x - 20.f, eye.y - 14.f - slope * 20.f};
                const Vec b{eye.x + 20.f, eye.y - 14.f + slope * 20.f};
                return sdSegment(p, a, b) - 3.f;
            },
            rgba(60, 8, 30));
    }
    // The socket of the life bar.
    canvas.shape(
        [](Vec p) {
            return sdRoundRect(p, {90.f, 220.f}, {116.f, 26.f}, 7.f);
        },
        rgba(45, 6, 25));
    canvas.shape(
        [](Vec p) {
            return std::abs(sdRoundRect(p, {90.f, 220.f}, {116.f, 26.f}, 7.f)) - 1.f;
        },
        rgba(230, 90, 130, 0.8f));
    canvas.save(path);
}

// The frame of the life bar: the game fills it with a red bar 100 wide, 2 pixels in.
void makeLifeFrame(const std::string& path) {
    Canvas canvas(104, 14);
    canvas.fill([](Vec p) {
        const bool border = p.x < 2.f || p.x > 102.f || p.y < 2.f || p.y > 12.f;
        return border ? rgba(235, 215, 200) : rgba(35, 10, 15);
    });
    canvas.save(path);
}

// Text that must fit its place, or the generator stops: a label cut by its frame would ship.
void drawFitting(Canvas& canvas, const TextRenderer& font, const std::string& text,
                 unsigned pixelSize, Vec centre, float widest, const Rgba& colour,
                 const Rgba& shadow = {}) {
    if (font.width(text, pixelSize) > widest) {
        std::cerr << "make_assets: \"" << text << "\" is wider than " << widest << " px\n";
        std::exit(1);
    }
    font.drawCentred(canvas, text, pixelSize, centre, colour, shadow);
}

// Two entries of 100 by 37, the plates the game writes what each does on; the lit one, the one a
// left click carries out, light, so that the game's dark words stand out on it as its light
// words do on the dark ones.
void makeMenu(const std::string& path, int lit) {
    Canvas canvas(100, 74);
    const std::array<Rgba, 2> litColours{{rgba(170, 232, 190), rgba(245, 182, 176)}};
    for (int entry = 0; entry < 2; ++entry) {
        const float top = 37.f * static_cast<float>(entry);
        const bool isLit = lit == entry + 1;
        canvas.shape(
            [&](Vec p) {
                return sdRoundRect(p, {0.5f, top + 0.5f}, {99.f, 36.f}, 6.f);
            },
            isLit ? litColours[static_cast<std::size_t>(entry)] : rgba(18, 34, 46, 0.94f));
        canvas.shape(
            [&](Vec p) {
                return std::abs(sdRoundRect(p, {1.f, top + 1.f}, {98.f, 35.f}, 6.f)) - 0.7f;
            },
            isLit ? rgba(255, 255, 255) : rgba(110, 160, 175));
    }
    canvas.save(path);
}

// A veil over the running world, darkest behind the message, with a title and two lines.
void makeEndImage(const std::string& path, const TextRenderer& bold, const TextRenderer& regular,
                  const std::string& title, const std::array<std::string, 2>& lines,
                  const Rgba& titleColour, const Rgba& veil) {
    Canvas canvas(1366, 768);
    canvas.fill([&](Vec p) {
        // Thinner towards the edges so the running world still shows.
        const float dy = std::abs(p.y - 370.f) / 384.f;
        Rgba c = veil;
        c.a = veil.a * (1.f - 0.45f * dy);
        return c;
    });
    canvas.shape(
        [](Vec p) {
            return sdRoundRect(p, {283.f, 240.f}, {800.f, 260.f}, 24.f);
        },
        rgba(0, 0, 0, 0.45f));
    drawFitting(canvas, bold, title, 112, {683.f, 315.f}, 760.f, titleColour, rgba(0, 0, 0, 0.8f));
    drawFitting(canvas, regular, lines[0], 34, {683.f, 408.f}, 760.f, rgba(245, 245, 245),
                rgba(0, 0, 0, 0.8f));
    drawFitting(canvas, regular, lines[1], 34, {683.f, 456.f}, 760.f, rgba(245, 245, 245),
                rgba(0, 0, 0, 0.8f));
    canvas.save(path);
}

// The plate every button along the top of the field stands on: 40 pixels square, dark, rounded.
void drawButtonPlate(Canvas& canvas) {
    canvas.shape(
        [](Vec p) {
            return sdRoundRect(p, {1.f, 1.f}, {38.f, 38.f}, 8.f);
        },
        rgba(8, 22, 30, 0.78f));
}

const Rgba buttonInk = rgba(225, 240, 240);

// The guide's button: a question mark on the plate.
void makeGuideButton(const std::string& path, const TextRenderer& bold) {
    Canvas canvas(40, 40);
    drawButtonPlate(canvas);
    drawFitting(canvas, bold, "?", 30, {20.f, 20.f}, 30.f, buttonInk);
    canvas.save(path);
}

// The fullscreen button: four corners pointing out of the plate to go fullscreen, or into it to
// come back.
void makeFullscreenButton(const std::string& path, bool outwards) {
    Canvas canvas(40, 40);
    drawButtonPlate(canvas);
    for (const Vec corner : {Vec{9.f, 9.f}, Vec{31.f, 9.f}, Vec{9.f, 31.f}, Vec{31.f, 31.f}}) {
        // Each corner an L of two strokes, its bend towards the plate's edge or its middle.
        const float sx = corner.x < 20.f ? 1.f : -1.f, sy = corner.y < 20.f ? 1.f : -1.f;
        const Vec bend = outwards ? corner : corner + Vec{5.f * sx, 5.f * sy};
        const float dx = outwards ? 8.f * sx : -7.f * sx, dy = outwards ? 8.f * sy : -7.f * sy;
        canvas.shape(
            [&](Vec p) {
                return sdSegment(p, bend, bend + Vec{dx, 0.f}) - 1.6f;
            },
            buttonInk);
        canvas.shape(
            [&](Vec p) {
                return sdSegment(p, bend, bend + Vec{0.f, dy}) - 1.6f;
            },
            buttonInk);
    }
    canvas.save(path);
}

// The speed button: the share of its pace the game plays at, "1×", "¾×" or
// "½×", on the plate; gold away from normal, as the HUD's word for it.
void makeSpeedButton(const std::string& path, const TextRenderer& bold, const std::string& pace,
                     bool slower) {
    Canvas canvas(40, 40);
    drawButtonPlate(canvas);
    drawFitting(canvas, bold, pace, slower ? 26 : 22, {20.f, 20.f}, 36.f,
                slower ? rgba(255, 215, 80) : buttonInk);
    canvas.save(path);
}

// The sound button, 40 pixels square on a dark rounded plate: a speaker, its sound waves when
// effects play, a note when the music plays too, a cross when nothing plays.
enum class SoundIcon { MusicAndEffects, EffectsOnly, Silent };

void makeSoundButton(const std::string& path, SoundIcon shows) {
    Canvas canvas(40, 40);
    const Rgba& ink = buttonInk;
    drawButtonPlate(canvas);
    canvas.shape(
        [](Vec p) {
            return sdPolygon(
                p,
                {{6.f, 16.f}, {11.f, 16.f}, {18.f, 9.f}, {18.f, 31.f}, {11.f, 24.f}, {6.f, 24.f}});
        },
        ink);
    const auto arc = [](Vec p, float radius) {
        // A ring around the speaker's mouth, kept to the right of it.
        const float ring = std::abs(length(p - Vec{17.f, 20.f}) - radius) - 1.3f;
        const float rightSide = 19.5f - p.x;
        return std::max(ring, rightSide);
    };
    if (shows == SoundIcon::Silent) {
        canvas.shape([](Vec p) { return sdSegment(p, {23.f, 14.f}, {33.f, 26.f}) - 1.7f; }, ink);
        canvas.shape([](Vec p) { return sdSegment(p, {33.f, 14.f}, {23.f, 26.f}) - 1.7f; }, ink);
    } else {
        canvas.shape([&](Vec p) { return arc(p, 6.f); }, ink);
        canvas.shape([&](Vec p) { return arc(p, 11.f); }, ink);
    }
    if (shows == SoundIcon::MusicAndEffects) {
        // A quaver in the corner, in the won title's gold.
        const Rgba gold = rgba(255, 215, 80);
        canvas.shape([](Vec p) { return sdEllipse(p, {30.f, 33.f}, {3.2f, 2.5f}); }, gold);
        canvas.shape([](Vec p) { return sdSegment(p, {33.f, 33.f}, {33.f, 23.f}) - 0.9f; }, gold);
        canvas.shape([](Vec p) { return sdSegment(p, {33.f, 23.f}, {36.f, 26.f}) - 0.9f; }, gold);
    }
    canvas.save(path);
}

} // namespace

void makeDesktopIcon(const std::string& path) {
    makeIcon(path, 256);
}

void makeImages(const std::string& imgDir, const TextRenderer& regular, const TextRenderer& bold) {
    makeBackground(imgDir + "/bg.png");
    makeCell(imgDir + "/cell1.png", plainCell);
    makeCell(imgDir + "/cellSel.png", selectedCell);
    makeCell(imgDir + "/cellShort.png", shortLivedCell);
    const std::array<float, 5> stages{{0.2f, 0.4f, 0.6f, 0.8f, 1.f}};
    for (std::size_t i = 0; i < stages.size(); ++i) {
        makeDivisionStage(imgDir + "/cell" + std::to_string(i + 2) + ".png", stages[i]);
    }
    makeIcon(imgDir + "/icon.png", 32);
    makeGlucose(imgDir + "/glucose1.png", 16, rgba(200, 170, 0), rgba(255, 230, 40), 1);
    makeGlucose(imgDir + "/glucose2.png", 24, rgba(200, 60, 0), rgba(250, 115, 15), 2);
    makeGlucose(imgDir + "/glucose3.png", 32, rgba(10, 120, 170), rgba(90, 215, 250), 3);
    makeLipid(imgDir + "/lipid1.png");
    makeBoss(imgDir + "/boss.png");
    makeLifeFrame(imgDir + "/lifeBoss.png");
    makeSoundButton(imgDir + "/soundAll.png", SoundIcon::MusicAndEffects);
    makeSoundButton(imgDir + "/soundEffects.png", SoundIcon::EffectsOnly);
    makeSoundButton(imgDir + "/soundOff.png", SoundIcon::Silent);
    makeGuideButton(imgDir + "/guide.png", bold);
    makeFullscreenButton(imgDir + "/fullscreen.png", true);
    makeFullscreenButton(imgDir + "/windowed.png", false);
    makeSpeedButton(imgDir + "/speedNormal.png", bold, "1\u00d7", false);
    makeSpeedButton(imgDir + "/speedRelaxed.png", bold, "\u00be\u00d7", true);
    makeSpeedButton(imgDir + "/speedGentle.png", bold, "\u00bd\u00d7", true);
    makeMenu(imgDir + "/menu.png", 0);
    makeMenu(imgDir + "/menuM.png", 1);
    makeMenu(imgDir + "/menuA.png", 2);
    makeEndImage(imgDir + "/gameOver.png", bold, regular, "GAME OVER",
                 {"Your colony ran out of ATP.", "Right click to play again."}, rgba(255, 90, 80),
                 rgba(20, 0, 5, 0.62f));
    // Winning ends nothing: the colony lives on and still costs ATP, and a right click here opens
    // the cell menu as ever, so the image promises no restart.
    makeEndImage(
        imgDir + "/won.png", bold, regular, "YOU WON!",
        {"Your colony lives on, and still needs ATP.", "Play on, or close the window to quit."},
        rgba(255, 215, 80), rgba(5, 20, 10, 0.5f));
}
