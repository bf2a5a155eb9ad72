#include "window/DesktopWindow.hpp"

#include <SFML/Window/VideoMode.hpp>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {
Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

// Xlib's answer to an error is to end the process. An error on a connection of ours (a window
// gone before a request about it arrived) costs the game nothing, so it is passed over; errors on
// SFML's own connection go to the handler there was before ours. The handler is the process's:
// installed with the first of ours and given back with the last, so that two alive at once (one
// made before the last goes) never chain it to itself.
std::vector<Display*> ownConnections;
XErrorHandler otherConnections = nullptr;

int passOverOwnErrors(Display* d, XErrorEvent* error) {
    if (std::find(ownConnections.begin(), ownConnections.end(), d) != ownConnections.end() ||
        !otherConnections) {
        return 0;
    }
    return otherConnections(d, error);
}

Atom atom(Display* d, const char* name) {
    return XInternAtom(d, name, False);
}

// The atoms of a property of type ATOM or WINDOW on window, at most 64 of them.
std::vector<unsigned long> listProperty(Display* d, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(d, window, atom(d, name), 0, 64, False, type, &actualType, &format,
                           &items, &remaining, &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

// A window manager announces itself with a window named on the root, which names itself too; and
// lists what it knows in _NET_SUPPORTED.
bool windowManagerKnowsFullscreen(Display* d) {
    const Window root = DefaultRootWindow(d);
    const std::vector<unsigned long> check =
        listProperty(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1 ||
        listProperty(d, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check) {
        return false;
    }
    const Atom fullscreen = atom(d, "_NET_WM_STATE_FULLSCREEN");
    for (const unsigned long supported : listProperty(d, root, "_NET_SUPPORTED", XA_ATOM)) {
        if (supported == fullscreen) {
            return true;
        }
    }
    return false;
}

// The message a pager or a window's own button sends to change its _NET_WM_STATE.
void askForState(Display* d, Window window, bool add, std::initializer_list<const char*> states) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(d, "_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = add ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    int at = 1;
    for (const char* state : states) {
        event.xclient.data.l[at++] = static_cast<long>(atom(d, state));
    }
    event.xclient.data.l[3] = 1; // asked for by an application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(d);
}
} // namespace

DesktopWindow::DesktopWindow(sf::Window& window, sf::Vector2u normalSize)
    : window(window), normalSize(normalSize) {
    display = XOpenDisplay(nullptr);
    if (display) {
        if (ownConnections.empty()) {
            otherConnections = XSetErrorHandler(passOverOwnErrors);
        }
        ownConnections.push_back(asDisplay(display));
        // A round trip on SFML's connection: the server has made the window before this one
        // speaks of it.
        (void)window.getPosition();
        knowsFullscreen = windowManagerKnowsFullscreen(asDisplay(display));
        // SFML drops what the server says of the window's picture: this connection hears it too,
        // from the moment this returns (a picture lost before the server took the request would
        // go unheard).
        XSelectInput(asDisplay(display), window.getSystemHandle(),
                     ExposureMask | StructureNotifyMask);
        XSync(asDisplay(display), False);
    }
}

DesktopWindow::~DesktopWindow() {
    if (display) {
        XCloseDisplay(asDisplay(display));
        ownConnections.erase(
            std::find(ownConnections.begin(), ownConnections.end(), asDisplay(display)));
        if (ownConnections.empty()) {
            XSetErrorHandler(otherConnections);
            otherConnections = nullptr;
        }
    }
}

void DesktopWindow::restore(WindowState state) {
    if (state == WindowState::Fullscreen) {
        setFullscreen(true);
    } else if (state == WindowState::Maximised && knowsFullscreen) {
        askForState(asDisplay(display), window.getSystemHandle(), true,
                    {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"});
    }
}

void DesktopWindow::toggleFullscreen() {
    setFullscreen(readState() != WindowState::Fullscreen);
}

void DesktopWindow::leaveFullscreen() {
    if (shown == WindowState::Fullscreen) {
        setFullscreen(false);
    }
}

void DesktopWindow::noteResized(sf::Vector2u size) {
    shown = readState();
    if (shown == WindowState::Normal) {
        normalSize = size;
    }
}

KeptWindow DesktopWindow::asLeft() {
    const WindowState state = readState();
    return {state == WindowState::Normal ? window.getSize() : normalSize, state};
}

WindowState DesktopWindow::readState() {
    if (!knowsFullscreen) {
        return coveringScreen ? WindowState::Fullscreen : WindowState::Normal;
    }
    Display* d = asDisplay(display);
    bool vertical = false, horizontal = false;
    for (const unsigned long state :
         listProperty(d, window.getSystemHandle(), "_NET_WM_STATE", XA_ATOM)) {
        if (state == atom(d, "_NET_WM_STATE_FULLSCREEN")) {
            return WindowState::Fullscreen;
        }
        vertical = vertical || state == atom(d, "_NET_WM_STATE_MAXIMIZED_VERT");
        horizontal = horizontal || state == atom(d, "_NET_WM_STATE_MAXIMIZED_HORZ");
    }
    return vertical && horizontal ? WindowState::Maximised : WindowState::Normal;
}

void DesktopWindow::setFullscreen(bool fullscreen) {
    if (fullscreen && shown == WindowState::Normal) {
        normalSize = window.getSize(); // what leaving fullscreen gives back
    }
    // The button shows what was asked until the window manager's resize says what came of it.
    shown = fullscreen ? WindowState::Fullscreen : WindowState::Normal;
    if (knowsFullscreen) {
        askForState(asDisplay(display), window.getSystemHandle(), fullscreen,
                    {"_NET_WM_STATE_FULLSCREEN"});
    } else {
        coverScreen(fullscreen);
    }
}

bool DesktopWindow::pictureLost() {
    if (!display) {
        return false;
    }
    Display* d = asDisplay(display);
    bool lost = false;
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        lost = lost || event.type == Expose || event.type == MapNotify;
    }
    return lost;
}

void DesktopWindow::coverScreen(bool cover) {
    if (cover == coveringScreen) {
        return;
    }
    if (cover) {
        placeBefore = window.getPosition();
        sizeBefore = window.getSize();
        const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
        window.setPosition({0, 0});
        window.setSize({screen.width, screen.height});
    } else {
        window.setSize(sizeBefore);
        window.setPosition(placeBefore);
    }
    coveringScreen = cover;
}
