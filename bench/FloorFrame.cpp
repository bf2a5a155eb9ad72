#include "FloorFrame.hpp"

#include "assets/GameAssets.hpp"
#include "draw/TextGlyphs.hpp"

#include <cmath>

FloorFrame::FloorFrame(const Game& game, const TextureAtlas& atlas, const sf::Texture& labelGlyphs)
    : atlas(&atlas), labelGlyphs(&labelGlyphs) {
    fieldTexture = game.background.getTexture();
    const sf::Vector2f fieldSize(fieldTexture->getSize());
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        const sf::Vector2f at(corner >= 2 ? fieldSize.x : 0.0f, corner % 2 ? fieldSize.y : 0.0f);
        field.emplace_back(at, at);
    }

    const Boss& boss = *game.boss;
    addSprite(boss.sprite);
    addSprite(boss.lifeSprite);
    addQuad(&this->atlas->texture(), boss.lifeSprite.getPosition() + sf::Vector2f(2, 2),
            {static_cast<float>(boss.life),
             static_cast<float>(boss.lifeSprite.getTextureRect().height - 4)},
            this->atlas->whiteTexel(), {}, sf::Color::Red);
    for (const auto& cell : game.cells) {
        for (const auto& carried : cell->absorbed) {
            addSprite(carried->sprite);
        }
        addSprite(cell->sprite);
        const sf::IntRect size = cell->sprite.getTextureRect();
        const sf::Vector2f centre =
            cell->getPosition() +
            sf::Vector2f(static_cast<float>(size.width / 2), static_cast<float>(size.height / 2));
        addGlyphs(&labelGlyphs,
                  textTriangles(game.font, lifeLabel(cell->life), lifeLabelSize, sf::Color::White),
                  sf::Transform().translate(centre));
    }
    for (const auto& nutrient : game.nutrients) {
        addSprite(nutrient->sprite);
    }
    for (const Animation& division : game.divisions) {
        sf::Sprite frame = division.getCurrentFrame().getSprite();
        frame.setPosition(division.position);
        addSprite(frame);
    }
    addText(game.hud.atp);
    if (game.inMenu) {
        addSprite(game.menuSprite);
    }
    for (const auto& cell : game.cells) {
        if (cell->selected) {
            addText(game.hud.cost);
            break;
        }
    }
    for (const TimedText& message : game.messages) {
        addText(message.text);
    }
    addText(game.hud.score);
    if (game.gameOver || game.won) {
        addSprite(sf::Sprite(textureOf(*game.registry, game.gameOver ? key::gameOver : key::won)));
    }
}

void FloorFrame::draw(sf::RenderWindow& window) const {
    window.clear(sf::Color::Black);
    sf::RenderStates copy(sf::BlendNone);
    copy.texture = fieldTexture;
    window.draw(field.data(), field.size(), sf::Triangles, copy);
    for (const auto& [texture, vertices] : byTexture) {
        window.draw(vertices.data(), vertices.size(), sf::Triangles, texture);
    }
    window.display();
}

void FloorFrame::addSprite(const sf::Sprite& sprite) {
    const sf::Texture* texture = sprite.getTexture();
    const sf::IntRect rect = sprite.getTextureRect();
    sf::Vector2f texCorner(static_cast<float>(rect.left), static_cast<float>(rect.top));
    if (const TextureAtlas::Region* region = atlas->regionOf(texture)) {
        texture = &atlas->texture();
        texCorner += region->corner;
    }
    addQuad(texture, sprite.getPosition(),
            {static_cast<float>(rect.width), static_cast<float>(rect.height)}, texCorner,
            {static_cast<float>(rect.width), static_cast<float>(rect.height)}, sprite.getColor());
}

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
