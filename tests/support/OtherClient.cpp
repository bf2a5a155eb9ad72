/*
 * Acts as a second X program over its own connection, which the constructor opens and the
 * destructor closes. Requests are followed by XSync where the caller relies on their effect, since
 * Xlib otherwise only queues them. cover() and focus() need an open connection, so connected() is
 * to be asked first.
 */
#include "support/OtherClient.hpp"

#include "support/WindowGeometry.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <X11/Xlib.h>

namespace {
Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}
} // namespace

OtherClient::OtherClient() : display(XOpenDisplay(nullptr)) {
    if (!display) {
        return;
    }
    Display* d = asDisplay(display);
    window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 100, 100, 0, 0, 0);
    XMapWindow(d, window);
    XSync(d, False);
}

OtherClient::~OtherClient() {
    if (display) {
        Display* d = asDisplay(display);
        // Back to the focus an X server starts with, for the tests that follow.
        XSetInputFocus(d, PointerRoot, RevertToPointerRoot, CurrentTime);
        XDestroyWindow(d, window);
        // Closing the connection also makes the server destroy a covering window that was not
        // uncovered.
        XCloseDisplay(d);
    }
}

// Holds one covering window at a time: call uncover() before covering again, or the first window's
// id is lost.
void OtherClient::cover(unsigned long target) {
    Display* d = asDisplay(display);
    const sf::IntRect place = geometryOf(d, target);
    XSetWindowAttributes unmanaged{};
    unmanaged.override_redirect = True; // where it is put, with no window manager in the way
    covering =
        XCreateWindow(d, DefaultRootWindow(d), place.left, place.top,
                      static_cast<unsigned>(place.width), static_cast<unsigned>(place.height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &unmanaged);
    XMapRaised(d, covering);
    XSync(d, False);
}

void OtherClient::uncover() {
    // Zero means nothing is covered, so a second call does nothing.
    if (covering) {
        XDestroyWindow(asDisplay(display), covering);
        XSync(asDisplay(display), False);
        covering = 0;
    }
}

bool OtherClient::focus(unsigned long target) {
    Display* d = asDisplay(display);
    for (const sf::Clock waited; waited.getElapsedTime() < sf::seconds(5);) {
        // The request itself reports no result, so the focus is read back, and both are repeated
        // for up to five seconds.
        XSetInputFocus(d, target, RevertToPointerRoot, CurrentTime);
        XSync(d, False);
        Window focused = None;
        int revert = 0;
        XGetInputFocus(d, &focused, &revert);
        if (focused == target) {
            return true;
        }
        sf::sleep(sf::milliseconds(10)); // not viewable yet: the map is on its way
    }
    return false;
}
