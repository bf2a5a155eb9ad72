/*
 * Turns UTF-8 strings into smooth-edged pixels on a canvas through FreeType. Text becomes code
 * points, and each is loaded in turn into the face's one glyph slot, whose advance or bitmap must
 * be read before the next load replaces it. drawCentred measures with width and passes the
 * resulting pen to draw. Both width and draw set the pixel size on the shared face first, so
 * neither relies on the size left by an earlier call.
 */
#include "TextRenderer.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
FT_Face asFace(void* face) {
    return static_cast<FT_Face>(face);
}

// The code points of UTF-8 text, so that "·" is one character and not two Latin-1 ones.
std::u32string codePoints(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. "·" is
        // C2 B7: one extra byte, mask 0x1F, so 2 shifted by six bits, with 0x37 added, gives 0xB7.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            point = (point << 6) |
                    (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}
} // namespace

TextRenderer::TextRenderer(const std::string& fontPath) {
    FT_Library lib = nullptr;
    FT_Face f = nullptr;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, fontPath.c_str(), 0, &f) != 0) {
        std::cerr << "make_assets: cannot open font " << fontPath << '\n';
        std::exit(1);
    }
    // Stored only once both calls have succeeded, so the destructor has two live handles to
    // release.
    library = lib;
    face = f;
}

TextRenderer::~TextRenderer() {
    // The face goes first, because closing the library also destroys its faces.
    FT_Done_Face(asFace(face));
    FT_Done_FreeType(static_cast<FT_Library>(library));
}

float TextRenderer::width(const std::string& text, unsigned pixelSize) const {
    FT_Set_Pixel_Sizes(asFace(face), 0, pixelSize);
    float total = 0.f;
    for (const char32_t c : codePoints(text)) {
        if (FT_Load_Char(asFace(face), c, FT_LOAD_DEFAULT) == 0) {
            // FreeType counts advances in 64ths of a pixel: 608 is 9.5 pixels. A glyph that fails
            // to load adds nothing here, and draw does not move its pen for it either.
            total += static_cast<float>(asFace(face)->glyph->advance.x) / 64.f;
        }
    }
    return total;
}

void TextRenderer::draw(Canvas& canvas, const std::string& text, unsigned pixelSize, Vec pen,
                        const Rgba& colour) const {
    FT_Set_Pixel_Sizes(asFace(face), 0, pixelSize);
    for (const char32_t c : codePoints(text)) {
        if (FT_Load_Char(asFace(face), c, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = asFace(face)->glyph;
        // Only the glyph's position is rounded; the pen keeps its fraction, so rounding errors do
        // not add up along the line. bitmap_top counts upwards from the baseline while y grows
        // downwards, hence the subtraction below.
        const int left = static_cast<int>(std::lround(pen.x)) + glyph->bitmap_left;
        const int top = static_cast<int>(std::lround(pen.y)) - glyph->bitmap_top;
        for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
            for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                const int x = left + static_cast<int>(column);
                const int y = top + static_cast<int>(row);
                // Text may run over the canvas edge; the signed coordinates let pixels left of it
                // or above it be recognised and skipped.
                if (x < 0 || y < 0 || x >= static_cast<int>(canvas.width()) ||
                    y >= static_cast<int>(canvas.height())) {
                    continue;
                }
                // Rows lie pitch bytes apart, which can be more than the bitmap's width.
                const float coverage =
                    glyph->bitmap.buffer[row * glyph->bitmap.pitch + column] / 255.f;
                canvas.blend(static_cast<unsigned>(x), static_cast<unsigned>(y), colour, coverage);
            }
        }
        pen.x += static_cast<float>(glyph->advance.x) / 64.f;
    }
}

void TextRenderer::drawCentred(Canvas& canvas, const std::string& text, unsigned pixelSize,
                               Vec centre, const Rgba& colour, const Rgba& shadow) const {
    // Capitals are taken as 0.72 of the pixel size: at size 15 that is 10.8, which puts the
    // baseline 5.4 below the centre.
    const float capitalHeight = static_cast<float>(pixelSize) * 0.72f;
    const Vec pen{centre.x - width(text, pixelSize) / 2.f, centre.y + capitalHeight / 2.f};
    if (shadow.a > 0.f) {
        // The shadow shifts by one pixel up to size 24, and by two at size 48.
        const float offset = std::max(1.f, static_cast<float>(pixelSize) / 24.f);
        draw(canvas, text, pixelSize, {pen.x + offset, pen.y + offset}, shadow);
    }
    draw(canvas, text, pixelSize, pen, colour);
}
