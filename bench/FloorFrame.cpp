/*
 * Flattens the game's last frame into triangle lists, one per texture, and draws each list with a
 * single call. The constructor walks the world, the feedback and the HUD once; addSprite, addText
 * and addGlyphs turn what they are given into vertices already in window coordinates and append
 * them to byTexture. Where the atlas holds an image, its texture stands in for the image's own,
 * which is what keeps the lists few. The lists hold bare texture pointers, so the atlas, the looks
 * and the glyph textures must outlive this object.
 */
#include "FloorFrame.hpp"

#include "assets/GameAssets.hpp"
#include "draw/TextGlyphs.hpp"
#include "ui/Feedback.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/HudTexts.hpp"
#include "ui/NutrientImages.hpp"
#include "ui/WorldPicture.hpp"

#include <algorithm>
#include <cmath>

FloorFrame::FloorFrame(const Game& game, const TextureAtlas& atlas, const sf::Texture& labelGlyphs,
                       const sf::Texture& figureGlyphs)
    : atlas(&atlas) {
    const World& world = game.world();
    const Looks& looks = game.screen().looks;
    const auto image = [&](const char* imageKey, sf::Vector2f corner) {
        sf::Sprite sprite(looks.image(imageKey));
        sprite.setPosition(corner);
        return sprite;
    };
    // Kept out of byTexture so that draw can put it down first and without blending.
    fieldTexture = &looks.image(key::background);
    const sf::Vector2f fieldSize(fieldTexture->getSize());
    // Two triangles, 0-1-2 and 2-1-3, where 0 is top left, 1 bottom left, 2 top right and 3 bottom
    // right. The field is drawn at its own size from the window's corner, so each position doubles
    // as its texture coordinate.
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        const sf::Vector2f at(corner >= 2 ? fieldSize.x : 0.0f, corner % 2 ? fieldSize.y : 0.0f);
        field.emplace_back(at, at);
    }

    addSprite(image(key::boss, Boss::corner));
    addSprite(image(key::lifeBoss, lifeBarCorner));
    // The fill is as many pixels wide as the boss has life, so a life of 120 gives 120 pixels, and
    // sits 2 pixels inside the bar's image on top and bottom. The zero texSize makes all corners
    // sample the white texel, which leaves plain red.
    addQuad(&this->atlas->texture(), lifeBarCorner + sf::Vector2f(2, 2),
            {static_cast<float>(world.boss.life),
             static_cast<float>(looks.image(key::lifeBoss).getSize().y - 4)},
            this->atlas->whiteTexel(), {}, sf::Color::Red);
    for (const auto& cell : world.cells) {
        for (const auto& carried : cell->absorbed) {
            addSprite(image(imageOf(carried->kind), carried->position));
        }
        addSprite(image(cell->selected ? key::cellSelected : key::cell1, cell->getPosition()));
        const sf::Vector2f centre =
            cell->getPosition() + sf::Vector2f(static_cast<float>(cell->size.x / 2),
                                               static_cast<float>(cell->size.y / 2));
        // The label's triangles are laid out around the origin and moved to the cell's middle, so
        // a cell off whole pixels puts its label off them too, which decides the texture addGlyphs
        // picks.
        addGlyphs(&labelGlyphs,
                  textTriangles(looks.font, lifeLabel(cell->life), lifeLabelSize, sf::Color::White),
                  sf::Transform().translate(centre));
    }
    for (const auto& nutrient : world.nutrients) {
        addSprite(image(imageOf(nutrient->kind), nutrient->position));
    }
    for (const Division& division : world.divisions) {
        addSprite(image(divisionFrameImages[static_cast<std::size_t>(division.shown)],
                        division.position));
    }
    addFeedback(game, figureGlyphs);
    addText(looks.hud.atp);
    if (world.menu.open) {
        addSprite(image(key::menu, sf::Vector2f(world.menu.corner())));
        addText(looks.hud.divides);
    }
    // The cost is one text for the whole HUD, so it is added once however many cells are selected.
    for (const auto& cell : world.cells) {
        if (cell->selected) {
            addText(looks.hud.cost);
            break;
        }
    }
    for (const TimedText& message : game.screen().messages.shown) {
        addText(message.text);
    }
    addText(looks.hud.score);
    // If both flags are set, the lost image is the one shown. The sprite gets no position and so
    // stays at the window's top left corner.
    if (world.lost || world.won) {
        addSprite(sf::Sprite(looks.image(world.lost ? key::gameOver : key::won)));
        addText(looks.hud.endScore);
    }
}

void FloorFrame::addFeedback(const Game& game, const sf::Texture& figureGlyphs) {
    const Looks& looks = game.screen().looks;
    const Feedback& feedback = game.screen().feedback;
    for (const SinkingGrain& grain : feedback.grains) {
        sf::Sprite sprite(looks.image(key::glucose1));
        sprite.setPosition(grainCorner(grain));
        addSprite(sprite);
    }
    // The glyphs are built before they are placed because an earned figure's place depends on its
    // width, which is known only from the finished triangles.
    const auto figure = [&](long long amount, const sf::Color& colour, auto place) {
        std::vector<sf::Vertex> glyphs =
            textTriangles(looks.font, looks.figureLabels.text(amount), figureSizePx, colour);
        float width = 0.0f;
        for (const sf::Vertex& vertex : glyphs) {
            width = std::max(width, vertex.position.x);
        }
        addGlyphs(&figureGlyphs, glyphs, sf::Transform().translate(place(width)));
    };
    for (const FloatingFigure& earned : feedback.earned) {
        figure(earned.amount, earnedColour,
               [&](float width) { return earnedFigurePlace(earned.from, earned.ageMs, width); });
    }
    for (const bool gain : {true, false}) {
        for (const FloatingFigure& each : gain ? feedback.gains : feedback.spends) {
            figure(each.amount, gain ? earnedColour : spentColour,
                   [&](float) { return counterFigurePlace(gain, each.ageMs); });
        }
    }
}

void FloorFrame::draw(sf::RenderWindow& window) const {
    window.clear(sf::Color::Black);
    sf::RenderStates copy(sf::BlendNone);
    copy.texture = fieldTexture;
    window.draw(field.data(), field.size(), sf::Triangles, copy);
    // The map is ordered by texture address, so which list covers which has nothing to do with the
    // order the constructor added things in; only within one list does that order hold.
    for (const auto& [texture, vertices] : byTexture) {
        window.draw(vertices.data(), vertices.size(), sf::Triangles, texture);
    }
    window.display();
}

// Carries over position, texture rectangle and colour only, so the sprite must have no origin,
// scale or rotation of its own.
void FloorFrame::addSprite(const sf::Sprite& sprite) {
    const sf::Texture* texture = sprite.getTexture();
    const sf::IntRect rect = sprite.getTextureRect();
    sf::Vector2f texCorner(static_cast<float>(rect.left), static_cast<float>(rect.top));
    // An image packed at (512, 64) has its texel (0, 0) there in the atlas, so the region's corner
    // is added to the rectangle's.
    if (const TextureAtlas::Region* region = atlas->regionOf(texture)) {
        texture = &atlas->texture();
        texCorner += region->corner;
    }
    addQuad(texture, sprite.getPosition(),
            {static_cast<float>(rect.width), static_cast<float>(rect.height)}, texCorner,
            {static_cast<float>(rect.width), static_cast<float>(rect.height)}, sprite.getColor());
}

// A text without a font adds nothing. SFML keeps one glyph texture per font and character size, so
// texts that share both end up in one list.
void FloorFrame::addText(const sf::Text& text) {
    if (const sf::Font* font = text.getFont()) {
        addGlyphs(
            &font->getTexture(text.getCharacterSize()),
            textTriangles(*font, text.getString(), text.getCharacterSize(), text.getFillColor()),
            text.getTransform());
    }
}

void FloorFrame::addGlyphs(const sf::Texture* texture, const std::vector<sf::Vertex>& triangles,
                           const sf::Transform& transform) {
    // Glyphs off whole pixels need their own smooth image to show what the frame shows.
    const auto onWholePixels = [&] {
        // Moving the origin yields the transform's translation, the only part tested: (12, 40) is
        // on whole pixels, (12.37, 40) is not.
        const sf::Vector2f moved = transform.transformPoint(0.0f, 0.0f);
        return moved.x == std::floor(moved.x) && moved.y == std::floor(moved.y);
    };
    sf::Vector2f texOffset;
    const TextureAtlas::Region* region = atlas->regionOf(texture);
    if (region && (!region->smooth || onWholePixels())) {
        texture = &atlas->texture();
        texOffset = region->corner;
    }
    std::vector<sf::Vertex>& vertices = byTexture[texture];
    for (sf::Vertex vertex : triangles) {
        vertex.position = transform.transformPoint(vertex.position);
        vertex.texCoords += texOffset;
        vertices.push_back(vertex);
    }
}

// Appends six vertices, sharing the corner numbering of the field: corner (10, 20) with size (30,
// 40) gives (10, 20), (10, 60), (40, 20), then (40, 20), (10, 60), (40, 60). The first quad of a
// texture creates its list, which arrays() then counts.
void FloorFrame::addQuad(const sf::Texture* texture, const sf::Vector2f& corner,
                         const sf::Vector2f& size, const sf::Vector2f& texCorner,
                         const sf::Vector2f& texSize, const sf::Color& colour) {
    std::vector<sf::Vertex>& vertices = byTexture[texture];
    for (const int index : {0, 1, 2, 2, 1, 3}) {
        const float right = index >= 2 ? 1.0f : 0.0f;
        const float down = index % 2 ? 1.0f : 0.0f;
        vertices.emplace_back(corner + sf::Vector2f(size.x * right, size.y * down), colour,
                              texCorner + sf::Vector2f(texSize.x * right, texSize.y * down));
    }
}
