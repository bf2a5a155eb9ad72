// The drawing layer against SFML drawing each object on its own: the same pixels, in fewer draw
// calls.
#include "draw/DrawBatch.hpp"
#include "draw/TextGlyphs.hpp"
#include "draw/TextureAtlas.hpp"
#include "support/ScreenReading.hpp"
#include "ui/FeedbackPicture.hpp"

#include "assets/GameAssets.hpp"
#include "assets/ResourceManager.hpp"
#include "assets/Textures.hpp"
#include "ui/WorldAtlas.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/OpenGL.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// These two also size the buffer of paintInto: 1366 * 160 * 4 = 874,240 bytes for one picture.
constexpr unsigned canvasWidth = 1366;
constexpr unsigned canvasHeight = 160;

// The texture is neither smooth nor repeated, as SFML makes it, so a test that needs either sets
// it afterwards. Callers keep the result in a named variable, because an atlas is asked for a
// region by the texture's address.
sf::Texture solid(sf::Color colour, unsigned width = 8, unsigned height = 8) {
    sf::Image image;
    image.create(width, height, colour);
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

// Draws into an off-screen canvas over a grey ground, so that transparent and missing pixels
// show; returns what was drawn.
class Canvas {
  public:
    // An EXPECT, because the ASSERT macros return from the function they stand in, which a
    // constructor does not allow.
    Canvas() { EXPECT_TRUE(target.create(canvasWidth, canvasHeight)); }

    // Clearing first makes each picture independent of the one before, so two of them can be
    // compared. The texture holds the drawing after display(), and whatever is still waiting in a
    // batch by then misses the picture: callers that batch sprites or rectangles flush inside
    // draw.
    sf::Image paint(const std::function<void(sf::RenderTarget&)>& draw) {
        target.clear(sf::Color(90, 90, 90));
        draw(target);
        target.display();
        return target.getTexture().copyToImage();
    }

    // The same, read into pixels (RGBA, rows from the bottom) that a caller keeps from one
    // painting to the next: thousands of whole-canvas images allocated and freed cost more than
    // the drawing under the sanitizers, whose allocator maps each anew. Whether it could be read.
    bool paintInto(std::vector<sf::Uint8>& pixels,
                   const std::function<void(sf::RenderTarget&)>& draw) {
        target.clear(sf::Color(90, 90, 90));
        draw(target);
        target.display();
        // The size is the same each time, so a buffer that has been through here once is not
        // allocated again.
        pixels.resize(std::size_t{canvasWidth} * canvasHeight * 4);
        // glReadPixels reads from whatever framebuffer is current, so the canvas has to be made
        // active first.
        if (!target.setActive(true)) {
            return false;
        }
        glReadPixels(0, 0, canvasWidth, canvasHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // OpenGL keeps an error until it is asked for, so one left over from the drawing can turn
        // this false too.
        return glGetError() == GL_NO_ERROR;
    }

    // Open to the tests, which build a DrawBatch on it. The batch draws there later without being
    // handed the target again, so the canvas is declared before the batch and outlives it.
    sf::RenderTexture target;
};

// Every image of the game and the glyphs of the cells' labels and of the figures of ATP, loaded as
// the set-up loads them, with the atlas packed from them.
class GameImages : public ::testing::Test {
  protected:
    // The order matters: the font is loaded before the labels are laid out from it, and both
    // sheets are filled before packing copies their pixels into the atlas. A sheet reloaded after
    // that would no longer match its region.
    void SetUp() override {
        for (const TextureFile& image : textureFiles) {
            registry.loadTexture(std::string(ZYMORA_ROOT) + "/" + image.path, image.key);
            ASSERT_NE(registry.getTexture(image.key), nullptr) << image.path;
        }
        ASSERT_TRUE(font.loadFromFile(std::string(ZYMORA_ROOT) + "/" + fontFile));
        labels.reload();
        figures.reload();
        atlas = packWorldAtlas(registry, {&labels.sheet(), &figures.sheet()});
        ASSERT_NE(atlas, nullptr);
    }

    // The font stands before the two label sets, which are constructed with it and use it again in
    // reload(), so it is built before them and destroyed after them.
    ResourceManager registry;
    sf::Font font;
    NumberLabels labels{font, 12, sf::Color::White};
    // The figures take two characters more: the plus, and the minus sign U+2212, which is not the
    // ASCII hyphen.
    NumberLabels figures{font, figureSizePx, sf::Color::White, {U'\u2212', U'+'}};
    std::unique_ptr<TextureAtlas> atlas;
};

// Compares the atlas with its sources texel by texel, then checks the spacing of the regions and
// the white spot used for plain rectangles.
TEST_F(GameImages, TheAtlasHoldsEveryImageButTheFullScreenOnesAsTheyAre) {
    const sf::Image packed = atlas->texture().copyToImage();
    std::vector<const sf::Texture*> sources{&labels.sheet(), &figures.sheet()};
    for (const TextureFile& file : textureFiles) {
        sources.push_back(registry.getTexture(file.key));
    }
    std::vector<sf::IntRect> taken;
    for (const sf::Texture* texture : sources) {
        const TextureAtlas::Region* region = atlas->regionOf(texture);
        // The width alone decides. The comparison below works both ways: a wide image that was
        // packed fails, and so does a narrower one that was left out.
        const bool fullScreen = texture->getSize().x > atlasMaxImageSide;
        ASSERT_EQ(region == nullptr, fullScreen) << texture->getSize().x;
        if (!region) {
            continue;
        }
        EXPECT_EQ(region->smooth, texture == &labels.sheet() || texture == &figures.sheet());
        ASSERT_EQ(region->size, texture->getSize());
        const sf::Image source = texture->copyToImage();
        const sf::Vector2u corner(region->corner);
        // Counted rather than expected texel by texel, so a misplaced image gives one failure with
        // a number instead of thousands.
        int differing = 0;
        for (unsigned y = 0; y < source.getSize().y; ++y) {
            for (unsigned x = 0; x < source.getSize().x; ++x) {
                differing += source.getPixel(x, y) != packed.getPixel(corner.x + x, corner.y + y);
            }
        }
        EXPECT_EQ(differing, 0) << texture->getSize().x;
        // With its gap around it, no region touches another.
        const sf::IntRect withGap(static_cast<int>(corner.x) - 1, static_cast<int>(corner.y) - 1,
                                  static_cast<int>(region->size.x) + 2,
                                  static_cast<int>(region->size.y) + 2);
        // A region 8 wide at x 10 covers 10 to 17 and widens to 9 to 18, so a neighbour at the
        // same height may start at 19 but not at 18. The list holds the regions without their
        // gaps, so two neighbours can share one clear texel.
        for (const sf::IntRect& other : taken) {
            EXPECT_FALSE(withGap.intersects(other));
        }
        taken.push_back({static_cast<int>(corner.x), static_cast<int>(corner.y),
                         static_cast<int>(region->size.x), static_cast<int>(region->size.y)});
    }
    const sf::Vector2u white(atlas->whiteTexel());
    // The point is the corner where these four texels meet. With all four white, a lookup rounded
    // to either side of it still reads white. Both coordinates have to be at least 1, since the
    // subtraction is unsigned and would wrap.
    for (const sf::Vector2u texel : {white, white - sf::Vector2u(1, 1), white - sf::Vector2u(1, 0),
                                     white - sf::Vector2u(0, 1)}) {
        EXPECT_EQ(packed.getPixel(texel.x, texel.y), sf::Color::White);
    }
    EXPECT_EQ(atlas->regionOf(nullptr), nullptr);
    // Smoothness is noted for each region, while the shared texture itself stays unsmoothed.
    EXPECT_FALSE(atlas->texture().isSmooth());
}

// Being left out is no failure of the packing: the atlas is still made, and regionOf answers null
// for those textures. Here that is an image 600 wide against the 512 given to pack, a repeated
// one, whose wrapping needs the edges of a texture of its own, and one without any size. A smooth
// texture is taken and its region says so.
TEST(TextureAtlas, LeavesOutWhatItCannotHoldAsItIs) {
    const sf::Texture small = solid(sf::Color::Red);
    const sf::Texture large = solid(sf::Color::Green, 600, 10);
    sf::Texture smooth = solid(sf::Color::Blue);
    smooth.setSmooth(true);
    sf::Texture repeated = solid(sf::Color::Blue);
    repeated.setRepeated(true);
    const sf::Texture empty;
    const auto atlas = TextureAtlas::pack({&small, &large, &smooth, &repeated, &empty}, 512);
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->regionOf(&small), nullptr);
    EXPECT_FALSE(atlas->regionOf(&small)->smooth);
    ASSERT_NE(atlas->regionOf(&smooth), nullptr);
    EXPECT_TRUE(atlas->regionOf(&smooth)->smooth);
    for (const sf::Texture* left : std::vector<const sf::Texture*>{&large, &repeated, &empty}) {
        EXPECT_EQ(atlas->regionOf(left), nullptr);
    }
}

TEST_F(GameImages, EverySpriteFromTheAtlasShowsWhatItShowsFromItsOwnTexture) {
    // Corners with every kind of fraction, above all those around a half pixel, where a nearest
    // lookup is decided by rounding.
    std::srand(20261216);
    std::vector<float> fractions = {0.0f,         0.5f,   0.25f,  0.75f,   0.5f - 1e-3f,
                                    0.5f + 2e-3f, 0.499f, 0.503f, 0.9999f, 1.0f / 512.0f};
    // With the ten above this makes 40 positions for each image. The fixed seed repeats the same
    // ones on every run with the same C library, so a failure can be reproduced.
    for (int i = 0; i < 30; ++i) {
        fractions.push_back(static_cast<float>(std::rand() % 100000) / 100000.0f);
    }
    Canvas canvas;
    DrawBatch batch(canvas.target);
    batch.useAtlas(atlas.get());
    std::vector<sf::Uint8> alone, batched;
    for (const TextureFile& file : textureFiles) {
        const sf::Texture& texture = *registry.getTexture(file.key);
        // Images without a region would be drawn from their own texture both times and show
        // nothing about the atlas.
        if (!atlas->regionOf(&texture)) {
            continue;
        }
        int differing = 0;
        for (std::size_t i = 0; i < fractions.size(); ++i) {
            // Spread over the width: the rounding depends on the size of the coordinates too.
            const float x = static_cast<float>(std::rand() % 1000) + fractions[i];
            // 7 and 40 have no common factor, so y goes through all the fractions as well, mostly
            // paired with a different one in x: at i = 1, x has 0.5 and y has fractions[7], 0.503.
            const float y =
                static_cast<float>(std::rand() % 20) + fractions[(i * 7) % fractions.size()];
            sf::Sprite sprite(texture);
            sprite.setPosition(x, y);
            ASSERT_TRUE(canvas.paintInto(alone, [&](sf::RenderTarget& t) { t.draw(sprite); }));
            // The target passed in is ignored, as the batch was built on this same canvas. Without
            // the flush the sprite would still be pending when the picture is read.
            ASSERT_TRUE(canvas.paintInto(batched, [&](sf::RenderTarget&) {
                batch.draw(sprite);
                batch.flush();
            }));
            // Pixel by pixel: four bytes each.
            for (std::size_t p = 0; p < alone.size(); p += 4) {
                // Adds one for a pixel, however many of its four bytes differ.
                differing += !std::equal(&alone[p], &alone[p] + 4, &batched[p]);
            }
        }
        EXPECT_EQ(differing, 0) << file.key;
    }
}

// Counts calls for short sequences of draws. A run goes on while texture and blend mode stay the
// same, and a change of either, or a drawable of another kind, ends it.
TEST(DrawBatch, SpritesThatShareATextureAndBlendModeGoOutAsOneDrawCall) {
    const sf::Texture red = solid(sf::Color::Red);
    const sf::Texture green = solid(sf::Color::Green);
    sf::Sprite a(red), b(red), c(green);
    b.setPosition(10, 0);
    c.setPosition(20, 0);
    const sf::RectangleShape shape({4, 4});
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(64, 16));
    const struct {
        const char* what;
        std::function<void(DrawBatch&)> draw;
        std::size_t calls;
    } cases[] = {
        {"three on one texture",
         [&](DrawBatch& batch) {
             batch.draw(a);
             batch.draw(b);
             batch.draw(a);
         },
         1},
        {"a texture change",
         [&](DrawBatch& batch) {
             // Red, green, red stays three runs, though two share a texture: gathering the reds
             // would change what covers what.
             batch.draw(a);
             batch.draw(c);
             batch.draw(b);
         },
         3},
        {"a blend change",
         [&](DrawBatch& batch) {
             batch.draw(a);
             batch.draw(b, sf::BlendNone);
         },
         2},
        {"a drawable between",
         [&](DrawBatch& batch) {
             // The waiting sprite has to go out before the shape, and the next one starts a new
             // run: 1 + 1 + 1 = 3.
             batch.draw(a);
             batch.draw(shape);
             batch.draw(b);
         },
         3},
        {"no texture, no size", [&](DrawBatch& batch) { batch.draw(sf::Sprite()); }, 0},
        {"rectangles without an atlas",
         [&](DrawBatch& batch) {
             // A change of colour does not split the run, and the third rectangle has no width, so
             // it adds nothing.
             batch.fill({0, 0, 4, 4}, sf::Color::Blue);
             batch.fill({5, 0, 4, 4}, sf::Color::Red);
             batch.fill({5, 0, 0, 4}, sf::Color::Red);
         },
         1},
    };
    for (const auto& c : cases) {
        // A new batch for each case, so that its count starts from zero.
        DrawBatch batch(target);
        c.draw(batch);
        batch.flush();
        batch.flush(); // nothing pending: no call
        EXPECT_EQ(batch.drawCalls(), c.calls) << c.what;
    }
}

TEST(DrawBatch, ALaterDrawCoversAnEarlierOneAcrossRuns) {
    const sf::Texture red = solid(sf::Color::Red);
    const sf::Texture green = solid(sf::Color::Green);
    // Green is kept out of the atlas on purpose: it has to break the run between two sprites that
    // come from it.
    const auto atlas = TextureAtlas::pack({&red}, 512);
    ASSERT_NE(atlas, nullptr);
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(16, 16));
    target.clear();
    DrawBatch batch(target);
    batch.useAtlas(atlas.get());
    // The sprites are 8 wide and overlap: red from 0, green from 2, red again from 4, then blue
    // from 6 to 10. Each pixel read below lies where a different draw is on top: 1, 3, 5 and 7 in
    // that order, and 11 is past the blue, where the last red shows again.
    sf::Sprite under(red), middle(green), over(red);
    middle.setPosition(2, 0);
    over.setPosition(4, 0);
    batch.draw(under);
    batch.draw(middle);
    batch.draw(over);
    batch.fill({6, 0, 4, 4}, sf::Color::Blue);
    batch.flush();
    target.display();
    const sf::Image shot = target.getTexture().copyToImage();
    EXPECT_EQ(shot.getPixel(1, 1), sf::Color::Red);
    EXPECT_EQ(shot.getPixel(3, 1), sf::Color::Green);
    EXPECT_EQ(shot.getPixel(5, 1), sf::Color::Red);
    EXPECT_EQ(shot.getPixel(7, 1), sf::Color::Blue);
    EXPECT_EQ(shot.getPixel(11, 1), sf::Color::Red);
    EXPECT_EQ(batch.drawCalls(), 3u); // red, green, then red and blue from the one atlas
}

TEST(DrawBatch, ARectangleIsFilledAsARectangleShapeFillsIt) {
    const sf::Texture red = solid(sf::Color::Red);
    const auto atlas = TextureAtlas::pack({&red}, 512);
    ASSERT_NE(atlas, nullptr);
    Canvas canvas;
    // The third area has its edges between pixels, and the fourth starts outside the canvas,
    // leaving 15 by 15 pixels to see.
    const sf::FloatRect areas[] = {
        {645, 446, 100, 10}, {645, 446, 1, 10}, {10.5f, 3.25f, 37.7f, 20.1f}, {-5, -5, 20, 20}};
    // Once through the white spot of the atlas and once with no atlas at all, since fill has to
    // give the same pixels either way.
    for (const TextureAtlas* used : std::vector<const TextureAtlas*>{atlas.get(), nullptr}) {
        DrawBatch batch(canvas.target);
        batch.useAtlas(used);
        for (const sf::FloatRect& area : areas) {
            sf::RectangleShape shape({area.width, area.height});
            shape.setPosition(area.left, area.top);
            // Partly transparent, so that a pixel covered twice, as along the seam of two
            // triangles, would come out different from one covered once.
            shape.setFillColor(sf::Color(200, 30, 10, 180));
            const sf::Image alone = canvas.paint([&](sf::RenderTarget& t) { t.draw(shape); });
            const sf::Image batched = canvas.paint([&](sf::RenderTarget&) {
                batch.fill(area, shape.getFillColor());
                batch.flush();
            });
            EXPECT_EQ(differingIn(alone, batched), 0)
                << area.left << ", " << area.top << (used ? " from the atlas" : " untextured");
        }
    }
}

// Loads the font alone. Each test makes its own labels and decides when, if at all, their sheet is
// loaded and packed.
class TextLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(font.loadFromFile(std::string(ZYMORA_ROOT) + "/" + fontFile));
    }
    sf::Font font;
};

TEST_F(TextLayout, LaidOutGlyphsShowWhatSfTextShows) {
    const struct {
        std::string string;
        unsigned size;
        sf::Vector2f position;
    } cases[] = {
        {"73", 12, {134.0f, 136.0f}},
        {"-3", 12, {934.37f, 656.81f}},
        {"0", 12, {500.5f, 20.5f}},
        {"1234567890", 12, {10.11f, 70.93f}},
        {"ATP: -99999", 20, {10.0f, 30.0f}},
        {"Score: 999999", 20, {1250.0f, 10.0f}},
        {"cost 37", 10, {655.0f, 100.0f}},
        {"You don't have enough ATP !", 15, {700.25f, 120.75f}},
        {"", 12, {5, 5}},
    };
    Canvas canvas;
    DrawBatch batch(canvas.target);
    for (const auto& c : cases) {
        sf::Text text(c.string, font, c.size);
        text.setFillColor(sf::Color::White);
        text.setPosition(c.position);
        const sf::Image alone = canvas.paint([&](sf::RenderTarget& t) { t.draw(text); });
        // The triangles are laid out around the text's own origin; the transform of the sf::Text
        // moves them to the same place below.
        const std::vector<sf::Vertex> triangles =
            textTriangles(font, c.string, c.size, sf::Color::White);
        const sf::Image laidOut = canvas.paint([&](sf::RenderTarget&) {
            sf::RenderStates states(text.getTransform());
            // SFML keeps a separate page of glyphs for each character size, so the texture has to
            // be the page of the size the triangles were laid out for.
            states.texture = &font.getTexture(c.size);
            // No flush follows, so these vertices have to be on the canvas when draw returns. For
            // the empty string the count is zero and nothing may appear.
            batch.draw(triangles.data(), triangles.size(), sf::Triangles, states);
        });
        EXPECT_EQ(differingIn(alone, laidOut), 0) << '"' << c.string << '"';
    }
}

TEST_F(TextLayout, ALabelShowsWhatItsTextShows) {
    NumberLabels labels(font, 12, sf::Color::White);
    Canvas canvas;
    const struct {
        long long number;
        sf::Vector2f position;
    } cases[] = {{49, {34.0f, 36.0f}},
                 {-3, {400.37f, 96.61f}},
                 {0, {1300.5f, 120.5f}},
                 {99, {700.93f, 3.07f}},
                 {49, {701.5f, 50.0f}}};
    // From the font's own page before any reload, from the sheet after: exactly the text, on the
    // whole pixel nearest to where it was asked for.
    for (const bool reloaded : {false, true}) {
        // The same labels go through both passes, so the sheet has to take over from the font's
        // page without a visible change.
        if (reloaded) {
            labels.reload();
        }
        DrawBatch batch(canvas.target);
        for (const auto& c : cases) {
            sf::Text text(std::to_string(c.number), font, 12);
            // std::round takes halves away from zero, so the label asked for at 1300.5, 120.5 is
            // expected at 1301, 121. The text needs no colour set: white is SFML's default, as it
            // is the labels'.
            text.setPosition(std::round(c.position.x), std::round(c.position.y));
            const sf::Image alone = canvas.paint([&](sf::RenderTarget& t) { t.draw(text); });
            const sf::Image drawn =
                canvas.paint([&](sf::RenderTarget&) { labels.draw(batch, c.number, c.position); });
            EXPECT_EQ(differingIn(alone, drawn), 0) << c.number << (reloaded ? " sheet" : "");
        }
    }
}

TEST_F(TextLayout, LabelsAnywhereGoOutWithTheAtlasOnTheNearestWholePixelsAllExact) {
    NumberLabels labels(font, 12, sf::Color::White);
    // Reloaded before packing, as the atlas copies the sheet as it stands at that moment.
    labels.reload();
    const sf::Texture other = solid(sf::Color::Red);
    const auto atlas = TextureAtlas::pack({&other, &labels.sheet()}, 512);
    ASSERT_NE(atlas, nullptr);
    Canvas canvas;
    DrawBatch batch(canvas.target);
    batch.useAtlas(atlas.get());
    std::srand(20261217);
    for (int i = 0; i < 120; ++i) {
        // From -15 to 104, so labels of one to three characters, some with a minus sign.
        const long long number = std::rand() % 120 - 15;
        sf::Vector2f position(static_cast<float>(std::rand() % 1300),
                              static_cast<float>(std::rand() % 140));
        // Every other label stands between pixels, the rest on whole ones, and both have to match
        // a text at the rounded place.
        if (i % 2 == 0) {
            position += {static_cast<float>(std::rand() % 1000) / 1000.0f,
                         static_cast<float>(std::rand() % 1000) / 1000.0f};
        }
        sf::Text text(std::to_string(number), font, 12);
        text.setPosition(std::round(position.x), std::round(position.y));
        const sf::Image alone = canvas.paint([&](sf::RenderTarget& t) { t.draw(text); });
        const sf::Image drawn = canvas.paint([&](sf::RenderTarget&) {
            labels.draw(batch, number, position);
            // Labels from the atlas wait in the batch like sprites, so they are flushed before the
            // picture is read.
            batch.flush();
        });
        ASSERT_EQ(differingIn(alone, drawn), 0)
            << number << " at " << position.x << ", " << position.y;
    }

    // Counts the calls of a hundred draws, sprites and labels in turn, both from the one atlas.
    // The batch has been counting since the pictures above, so the difference is taken.
    const auto callsFor = [&](sf::Vector2f offset) {
        const std::size_t before = batch.drawCalls();
        for (int i = 0; i < 50; ++i) {
            batch.draw(sf::Sprite(other));
            labels.draw(batch, i, sf::Vector2f(static_cast<float>(i) * 20.0f, 10.0f) + offset);
        }
        batch.flush();
        return batch.drawCalls() - before;
    };
    EXPECT_EQ(callsFor({0.0f, 0.0f}), 1u);
    // The offset puts the labels between pixels: the first is asked for at 0.25, 10.6 and goes to
    // 0, 11. Moving it there must not take it out of the shared run.
    EXPECT_EQ(callsFor({0.25f, 0.6f}), 1u);
}

} // namespace
