#include "window/DesktopWindow.hpp"

#include "support/OtherClient.hpp"
#include "support/Waiting.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <memory>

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

int errorsSeen = 0;
int countError(Display*, XErrorEvent*) {
    ++errorsSeen;
    return 0;
}

TEST(DesktopWindowTest, TwoAliveAtOnceLeaveOtherConnectionsErrorsToTheHandlerThereWasBefore) {
    const XErrorHandler before = XSetErrorHandler(countError);
    sf::RenderWindow window(sf::VideoMode(400, 300), "two at once");
    {
        // The next made before the last goes, as a play-through started again makes it.
        auto first = std::make_unique<DesktopWindow>(window, window.getSize());
        const DesktopWindow second(window, window.getSize());
        first.reset();
        // An error on a connection not theirs (a request about a window there never was).
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        XDestroyWindow(other, 0x0fffffff);
        XSync(other, False);
        XCloseDisplay(other);
        EXPECT_EQ(errorsSeen, 1);
    }
    // With the last of them gone, the process's handler is the one before them.
    EXPECT_EQ(XSetErrorHandler(before), &countError);
}

} // namespace
