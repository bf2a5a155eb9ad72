#include "draw/DrawBatch.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Within this distance of a half pixel the renderer snaps a corner onto the half pixel, where
// every screen pixel's centre falls on a boundary between two texels. Which of the two a nearest
// lookup takes then depends on float rounding inside the renderer, which differs between an
// image's own texture and the atlas. Such rare sprites are drawn from their own texture, so they
// keep the texel they always had.
constexpr float halfPixelSnapPx = 1.0f / 256.0f;

bool nearHalfPixel(float coordinate) {
    const float fraction = coordinate - std::floor(coordinate);
    return std::fabs(fraction - 0.5f) <= halfPixelSnapPx;
}

bool whole(float coordinate) {
    return coordinate == std::floor(coordinate);
}

bool wholePoint(const sf::Vector2f& point) {
    return whole(point.x) && whole(point.y);
}

bool onlyMoves(const sf::Transform& transform) {
    const float* m = transform.getMatrix();
    return m[0] == 1.0f && m[1] == 0.0f && m[4] == 0.0f && m[5] == 1.0f;
}

bool inside(const sf::IntRect& rect, const sf::Vector2u& size) {
    return rect.left >= 0 && rect.top >= 0 && rect.width >= 0 && rect.height >= 0 &&
           static_cast<unsigned>(rect.left + rect.width) <= size.x &&
           static_cast<unsigned>(rect.top + rect.height) <= size.y;
}

// Whether a sprite of the region, with its first corner here, shows from the atlas exactly as from
// its own texture. Its texels map one to one onto pixels: a nearest lookup then picks the same
// texel from either, except on the half-pixel toss-up; a smooth one agrees with it only where
// every pixel's centre meets a texel's centre, on whole pixels.
bool atlasShowsAsItself(const TextureAtlas::Region& region, const sf::Vector2f& corner) {
    return region.smooth ? wholePoint(corner)
                         : !nearHalfPixel(corner.x) && !nearHalfPixel(corner.y);
}

} // namespace

DrawBatch::DrawBatch(sf::RenderTarget& target) : target(target) {}

void DrawBatch::useAtlas(const TextureAtlas* atlas) {
    flush();
    currentAtlas = atlas;
}

void DrawBatch::drawObjectByObject(bool on) {
    flush();
    oneByOne = on;
}

void DrawBatch::draw(const sf::Sprite& sprite, const sf::BlendMode& blend) {
    const sf::Texture* texture = sprite.getTexture();
    const sf::IntRect rect = sprite.getTextureRect();
    if (!texture || rect.width == 0 || rect.height == 0) {
        return; // nothing SFML would show
    }
    // The corners and texture coordinates SFML gives a sprite, transformed the way it does.
    const sf::FloatRect bounds = sprite.getLocalBounds();
    const sf::Transform& transform = sprite.getTransform();
    const sf::Vector2f corners[4] = {
        transform.transformPoint(0.0f, 0.0f),
        transform.transformPoint(0.0f, bounds.height),
        transform.transformPoint(bounds.width, 0.0f),
        transform.transformPoint(bounds.width, bounds.height),
    };
    const float left = static_cast<float>(rect.left);
    const float right = left + static_cast<float>(rect.width);
    const float top = static_cast<float>(rect.top);
    const float bottom = top + static_cast<float>(rect.height);
    sf::Vector2f texCoords[4] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};

    const TextureAtlas::Region* region = regionOf(texture);
    if (region && inside(rect, region->size) && onlyMoves(transform) &&
        atlasShowsAsItself(*region, corners[0])) {
        for (sf::Vector2f& texCoord : texCoords) {
            texCoord += region->corner;
        }
        texture = &currentAtlas->texture();
    }
    runOn(texture, blend);
    appendQuad(corners, texCoords, sprite.getColor());
    flushOneByOne();
}

void DrawBatch::fill(const sf::FloatRect& area, const sf::Color& colour) {
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    const sf::Vector2f corners[4] = {
        {area.left, area.top},
        {area.left, area.top + area.height},
        {area.left + area.width, area.top},
        {area.left + area.width, area.top + area.height},
    };
    // Every corner samples the atlas's white block, so the vertex colour comes through as it is;
    // without an atlas the quad is untextured, which shows the same.
    const TextureAtlas* atlas = oneByOne ? nullptr : currentAtlas;
    const sf::Vector2f white = atlas ? atlas->whiteTexel() : sf::Vector2f();
    const sf::Vector2f texCoords[4] = {white, white, white, white};
    runOn(atlas ? &atlas->texture() : nullptr, sf::BlendAlpha);
    appendQuad(corners, texCoords, colour);
    flushOneByOne();
}

void DrawBatch::draw(const sf::Drawable& drawable) {
    flush();
    target.draw(drawable);
    ++calls;
}

void DrawBatch::draw(const sf::Text& text) {
    flush();
    const sf::Vector2f corner = pixels.wholePixelOf(text.getPosition() - text.getOrigin());
    sf::Text sharp(text);
    sharp.setCharacterSize(pixels.characterSize(text.getCharacterSize()));
    sharp.setOrigin(0.f, 0.f);
    // Scaled back by the view's own factor, so each of its texels lands on one window pixel.
    sharp.setScale(1.f / pixels.scale.x, 1.f / pixels.scale.y);
    sharp.setPosition(pixels.toField(corner));
    target.draw(sharp);
    ++calls;
}

void DrawBatch::drawOnPixels(const sf::Vertex* vertices, std::size_t count,
                             const sf::Texture& texture, sf::Vector2f fieldCorner) {
    const sf::Vector2f corner = pixels.wholePixelOf(fieldCorner);
    const TextureAtlas::Region* region = regionOf(&texture);
    const bool whole = std::all_of(vertices, vertices + count, [](const sf::Vertex& vertex) {
        return wholePoint(vertex.position) && wholePoint(vertex.texCoords);
    });
    // Every pixel of the window then samples one texel's centre, from the atlas as from the
    // texture itself, so they may share the run.
    if (region && whole) {
        runOn(&currentAtlas->texture(), sf::BlendAlpha);
        for (std::size_t i = 0; i < count; ++i) {
            run.emplace_back(pixels.toField(corner + vertices[i].position), vertices[i].color,
                             vertices[i].texCoords + region->corner);
        }
        flushOneByOne();
        return;
    }
    flush();
    placed.clear();
    for (std::size_t i = 0; i < count; ++i) {
        placed.emplace_back(pixels.toField(corner + vertices[i].position), vertices[i].color,
                            vertices[i].texCoords);
    }
    sf::RenderStates states;
    states.texture = &texture;
    target.draw(placed.data(), placed.size(), sf::Triangles, states);
    ++calls;
}

void DrawBatch::draw(const sf::Vertex* vertices, std::size_t count, sf::PrimitiveType type,
                     const sf::RenderStates& states) {
    const TextureAtlas::Region* region =
        type == sf::Triangles && !states.shader && states.blendMode == sf::BlendAlpha
            ? regionOf(states.texture)
            : nullptr;
    if (region) {
        runOn(&currentAtlas->texture(), sf::BlendAlpha);
        const std::size_t before = run.size();
        // Transformed here, the triangles show as the renderer would show them only if every
        // corner lands on a whole pixel and a whole texel: each pixel then samples one texel's
        // centre, and no rounding or filtering can tell the two apart.
        for (std::size_t i = 0; i < count; ++i) {
            const sf::Vector2f corner = states.transform.transformPoint(vertices[i].position);
            if (!wholePoint(corner) || !wholePoint(vertices[i].texCoords)) {
                break;
            }
            run.emplace_back(corner, vertices[i].color, vertices[i].texCoords + region->corner);
        }
        if (run.size() - before == count) {
            flushOneByOne();
            return;
        }
        run.resize(before);
    }
    flush();
    target.draw(vertices, count, type, states);
    ++calls;
}

void DrawBatch::flush() {
    if (!run.empty()) {
        sf::RenderStates states(runBlend);
        states.texture = runTexture;
        target.draw(run.data(), run.size(), sf::Triangles, states);
        ++calls;
        run.clear();
    }
    runTexture = nullptr;
}

const TextureAtlas::Region* DrawBatch::regionOf(const sf::Texture* texture) const {
    return currentAtlas && !oneByOne ? currentAtlas->regionOf(texture) : nullptr;
}

void DrawBatch::flushOneByOne() {
    if (oneByOne) {
        flush();
    }
}

void DrawBatch::runOn(const sf::Texture* texture, const sf::BlendMode& blend) {
    if (!run.empty() && (texture != runTexture || !(blend == runBlend))) {
        flush();
    }
    runTexture = texture;
    runBlend = blend;
}

void DrawBatch::appendQuad(const sf::Vector2f (&corners)[4], const sf::Vector2f (&texCoords)[4],
                           const sf::Color& colour) {
    // The two triangles of SFML's own strip, so the diagonal is where it always was.
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
        run.emplace_back(corners[corner], colour, texCoords[corner]);
    }
}
