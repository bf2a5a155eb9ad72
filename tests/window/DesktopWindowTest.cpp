#include "window/DesktopWindow.hpp"
#include "support/OtherClient.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

namespace {

TEST(DesktopWindowTest, APictureLostUnderAnotherWindowIsNoticedOnceItIsUncovered) {
    sf::RenderWindow window(sf::VideoMode(400, 300), "covered");
    window.clear();
    window.display();
    DesktopWindow desktop(window);
    OtherClient other;
    ASSERT_TRUE(other.connected());
    other.cover(window.getSystemHandle());
    desktop.pictureLost(); // whatever the window's own mapping said, and the cover's
    // The server has sent its news of the window before it answers the other client's round trip,
    // so the news has arrived by the time the uncovering returns.
    other.uncover();
    EXPECT_TRUE(desktop.pictureLost()) << "uncovered, and nothing noticed";
    EXPECT_FALSE(desktop.pictureLost()) << "noticed twice";
}

} // namespace
