/*
 * Plays animations through a DrawBatch into an off-screen texture and reads single pixels back,
 * which shows both which frame was drawn and where. Each frame is a sprite of one plain colour, so
 * a pixel's colour names its frame.
 */
#include "assets/Animation.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <array>

namespace {

sf::Texture solid(sf::Color colour) {
    sf::Image image;
    image.create(4, 4, colour);
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

TEST(AnimationDraw, DrawsEachCallsFrameAtTheAnimationsPosition) {
    // A sprite only points to its texture, so the textures must outlive the frames and the
    // animation.
    const std::array<sf::Texture, 3> textures{
        {solid(sf::Color::Red), solid(sf::Color::Green), solid(sf::Color::Blue)}};
    std::vector<AnimationFrame> frames;
    for (const sf::Texture& texture : textures) {
        sf::Sprite sprite(texture);
        sprite.setPosition(100, 100); // a frame's own position is ignored
        frames.emplace_back(sprite, 20.0);
    }
    Animation animation("colours", frames);
    animation.position = {6, 2};

    sf::RenderTexture target;
    ASSERT_TRUE(target.create(16, 8));
    std::vector<sf::Color> drawn;
    while (!animation.finished) {
        target.clear(sf::Color::Black);
        DrawBatch batch(target);
        // Frames last 20 ms and a call gives 10, so each colour shows for two calls: six pictures
        // in all.
        animation.play(10, batch);
        batch.flush();
        // A render texture's picture is complete only after display(), so the pixels are copied
        // after it.
        target.display();
        const sf::Image shot = target.getTexture().copyToImage();
        // At {6, 2} the 4 by 4 sprite covers x 6 to 9 and y 2 to 5: x 7 lies inside, while 5 and
        // 10 lie just outside.
        drawn.push_back(shot.getPixel(7, 3));
        EXPECT_EQ(shot.getPixel(5, 3), sf::Color::Black) << "left of the position";
        EXPECT_EQ(shot.getPixel(10, 3), sf::Color::Black) << "right of the sprite";
    }
    const std::vector<sf::Color> expected{sf::Color::Red,   sf::Color::Red,  sf::Color::Green,
                                          sf::Color::Green, sf::Color::Blue, sf::Color::Blue};
    EXPECT_EQ(drawn, expected);
}

TEST(AnimationDraw, AnEmptyAnimationPlaysNothing) {
    Animation empty;
    sf::RenderTexture neverDrawnInto; // not created: drawing into it would fail loudly
    DrawBatch batch(neverDrawnInto);
    empty.play(16, batch);
    batch.flush();
    EXPECT_EQ(batch.drawCalls(), 0u);
    // An empty animation never finishes, so a loop like the one above would not end on it.
    EXPECT_FALSE(empty.finished);
    EXPECT_EQ(empty.current, 0);
}

} // namespace
