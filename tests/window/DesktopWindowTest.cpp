#include "window/DesktopWindow.hpp"

#include "support/OtherClient.hpp"
#include "support/Waiting.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

namespace {

TEST(DesktopWindowTest, APictureLostUnderAnotherWindowIsNoticedOnceItIsUncovered) {
    sf::RenderWindow window(sf::VideoMode(400, 300), "covered");
    window.clear();
    window.display();
    DesktopWindow desktop(window, window.getSize());
    OtherClient other;
    ASSERT_TRUE(other.connected());
    other.cover(window.getSystemHandle());
    desktop.pictureLost(); // whatever the window's own mapping said, and the cover's
    other.uncover();
    EXPECT_TRUE(
        waitUntil("the uncovering to be noticed", 5, [&] { return desktop.pictureLost(); }));
}

} // namespace
