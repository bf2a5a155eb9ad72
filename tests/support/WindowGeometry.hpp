#pragma once

// Where a window stands on its screen, asked of the X server: what a test's own X connections
// share.
#include <SFML/Graphics/Rect.hpp>
#include <X11/Xlib.h>

// The window's place and size, its corner in the root window's coordinates.
inline sf::IntRect geometryOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}
