/*
 * Checks that textures are found only under the exact key they were registered with, and that
 * failed or repeated loads leave the registry as it was. Paths here are relative, so the working
 * directory matters.
 */
#include "assets/ResourceManager.hpp"
#include "assets/GameAssets.hpp"
#include "assets/Textures.hpp"

#include <gtest/gtest.h>

namespace {

// Run from the repository root, where the game's images are.
TEST(ResourceManager, FindsTexturesByExactKey) {
    ResourceManager registry;
    registry.loadTexture("img/cell1.png", "cell1");
    const sf::Texture* cell = registry.getTexture("cell1");
    // Must stop the test on null, as the next line reads through the pointer.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getSize(), sf::Vector2u(68, 73));
    EXPECT_EQ(registry.getTexture("Cell1"), nullptr);
    EXPECT_EQ(registry.getTexture("cell"), nullptr);
    EXPECT_EQ(registry.getTexture("cell1 "), nullptr);
    EXPECT_EQ(registry.getTexture(""), nullptr);
}

TEST(ResourceManager, AFileThatFailsToLoadRegistersNothing) {
    ResourceManager registry;
    registry.loadTexture("img/no-such-image.png", "ghost");
    // Unlike the path above, this one is meant to fail in decoding, not in opening.
    registry.loadTexture("font/LICENSE", "notAnImage");
    EXPECT_EQ(registry.getTexture("ghost"), nullptr);
    EXPECT_EQ(registry.getTexture("notAnImage"), nullptr);
}

TEST(ResourceManager, TheFirstRegistrationOfAKeyStays) {
    ResourceManager registry;
    registry.loadTexture("img/bg.png", "picture");
    const sf::Texture* first = registry.getTexture("picture");
    registry.loadTexture("img/cell1.png", "picture");
    // Comparing addresses shows that a pointer handed out earlier still names the registered
    // texture after a second load under its key.
    EXPECT_EQ(registry.getTexture("picture"), first);
    EXPECT_EQ(first->getSize(), sf::Vector2u(1366, 768));
}

TEST(GameAssets, AMissingTextureReadsAsAnEmptyOneNeverAsNull) {
    const ResourceManager registry;
    const sf::Texture& missing = textureOf(registry, key::boss);
    EXPECT_EQ(missing.getSize(), sf::Vector2u(0, 0));
}

} // namespace
