#pragma once

#include "Canvas.hpp"

#include <string>

// Lays text out with FreeType straight into a canvas, so the generator needs no display.
class TextRenderer {
  public:
    explicit TextRenderer(const std::string& fontPath);
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    // Draws text of the given pixel size with its baseline centred horizontally on centre.x and
    // its capitals centred vertically on centre.y. A shadow is drawn first when shadow.a > 0.
    void drawCentred(Canvas& canvas, const std::string& text, unsigned pixelSize, Vec centre,
                     const Rgba& colour, const Rgba& shadow = {}) const;

    // The advance of UTF-8 text at the given pixel size.
    float width(const std::string& text, unsigned pixelSize) const;

  private:
    void draw(Canvas& canvas, const std::string& text, unsigned pixelSize, Vec pen,
              const Rgba& colour) const;

    void* library = nullptr;
    void* face = nullptr;
};
