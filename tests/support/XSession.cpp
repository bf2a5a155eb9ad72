#include "support/XSession.hpp"

#include "support/Waiting.hpp"
#include "support/WindowGeometry.hpp"

#include "support/Desktop.hpp"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xauth.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace {
Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

// A client message about window, of the type named, sent to target with the mask, as a window
// manager or a pager sends them.
void sendClientMessage(Display* d, Window target, Window window, const char* type, long mask,
                       std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, type, False);
    event.xclient.format = 32;
    int i = 0;
    for (const long value : data) {
        event.xclient.data.l[i++] = value;
    }
    XSendEvent(d, target, False, mask, &event);
    XFlush(d);
}
} // namespace

void* openDisplay(const std::string& name, const std::string& authority) {
    const char* display = name.empty() ? nullptr : name.c_str();
    if (authority.empty()) {
        return XOpenDisplay(display);
    }
    // The cookie is handed to Xlib for this one connection; the test's own XAUTHORITY, which
    // its other displays need, stays as it is.
    Display* opened = nullptr;
    if (FILE* file = std::fopen(authority.c_str(), "rb")) {
        if (Xauth* entry = XauReadAuth(file)) {
            XSetAuthorization(entry->name, entry->name_length, entry->data, entry->data_length);
            opened = XOpenDisplay(display);
            XSetAuthorization(nullptr, 0, nullptr, 0);
            XauDisposeAuth(entry);
        }
        std::fclose(file);
    }
    return opened;
}

XSession::XSession() : XSession(std::string()) {}

XSession::XSession(const Desktop& desktop) : XSession(desktop.display(), desktop.authority()) {}

XSession::XSession(const std::string& name, const std::string& authority)
    : displayName(name), authorityFile(authority) {
    // A window can vanish between finding it and asking about it; Xlib's default answer to that
    // error ends the test process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // What this cures: XOpenDisplay is refused outright while Xvfb resets after its last client
    // has gone (the test command starts it with -noreset, a developer's own Xvfb may not) and
    // while its listen queue is full under a burst of connections. Seen here: 1 in 60 to 1 in 4
    // of back-to-back connections on a loaded machine; a moment later it takes them.
    for (int attempt = 0; attempt < 50 && !display; ++attempt) {
        display = openDisplay(displayName, authorityFile);
        if (!display) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

struct XSession::SharedPixels {
    XShmSegmentInfo segment{};
    std::size_t capacity = 0;
};

void XSession::letGoOfSharedPixels() {
    if (!shared) {
        return;
    }
    if (display) {
        XShmDetach(asDisplay(display), &shared->segment);
        XSync(asDisplay(display), False);
    }
    shmdt(shared->segment.shmaddr);
    shared.reset();
}

XSession::~XSession() {
    letGoOfSharedPixels();
    if (display) {
        XCloseDisplay(asDisplay(display));
    }
}

XSession::SharedPixels* XSession::sharedPixels(std::size_t bytes) {
    Display* d = asDisplay(display);
    if (!sharing || !d) {
        return nullptr;
    }
    if (shared && shared->capacity >= bytes) {
        return shared.get();
    }
    letGoOfSharedPixels();
    sharing = XShmQueryExtension(d) == True;
    if (!sharing) {
        return nullptr;
    }
    // Room for the whole screen at once: most shots are of a window on it.
    const Screen* screen = DefaultScreenOfDisplay(d);
    const std::size_t capacity =
        std::max(bytes, static_cast<std::size_t>(WidthOfScreen(screen)) *
                            static_cast<std::size_t>(HeightOfScreen(screen)) * 4);
    auto made = std::make_unique<SharedPixels>();
    made->segment.shmid = shmget(IPC_PRIVATE, capacity, IPC_CREAT | 0600);
    if (made->segment.shmid < 0) {
        sharing = false;
        return nullptr;
    }
    made->segment.shmaddr = static_cast<char*>(shmat(made->segment.shmid, nullptr, 0));
    made->segment.readOnly = False;
    const bool attached = made->segment.shmaddr != reinterpret_cast<char*>(-1) &&
                          XShmAttach(d, &made->segment) == True;
    XSync(d, False); // the server has it, or has refused it, before it goes from the system's list
    shmctl(made->segment.shmid, IPC_RMID, nullptr); // gone once both have let go of it
    if (!attached) {
        if (made->segment.shmaddr != reinterpret_cast<char*>(-1)) {
            shmdt(made->segment.shmaddr);
        }
        sharing = false;
        return nullptr;
    }
    made->capacity = capacity;
    shared = std::move(made);
    return shared.get();
}

std::vector<unsigned long> XSession::windowsTitled(const std::string& title) {
    std::istringstream found(
        commandOutput(xdotool() + " search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
    std::vector<unsigned long> windows;
    for (unsigned long window = 0; found >> window;) {
        windows.push_back(window);
    }
    return windows;
}

std::optional<unsigned long> XSession::waitForNewWindow(const std::string& title,
                                                        const std::vector<unsigned long>& before,
                                                        double seconds) {
    std::optional<unsigned long> found;
    static_cast<void>(waitUntil(
        "a new window titled " + title, seconds,
        [&] {
            for (unsigned long window : windowsTitled(title)) {
                if (std::find(before.begin(), before.end(), window) == before.end()) {
                    found = window;
                }
            }
            return found.has_value();
        },
        sf::milliseconds(100))); // each look asks xdotool, a process of its own
    return found;
}

sf::Vector2u XSession::windowSize(unsigned long window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(asDisplay(display), window, &attributes);
    return {static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height)};
}

bool XSession::hasIcon(unsigned long window) {
    Display* d = asDisplay(display);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_ICON", False), 0, 4, False,
                       AnyPropertyType, &type, &format, &items, &remaining, &data);
    const bool found = data != nullptr && items >= 2;
    if (data) {
        XFree(data);
    }
    return found;
}

sf::Image XSession::capture(unsigned long window) {
    // X's windows are at most 32767 pixels a side: the area is the whole window, clipped to it.
    return capture(window, {0, 0, 1 << 15, 1 << 15});
}

sf::Image XSession::capture(unsigned long window, sf::IntRect area) {
    Display* d = asDisplay(display);
    XWindowAttributes attributes{};
    const bool described = XGetWindowAttributes(d, window, &attributes) != 0;
    sf::Image shot;
    // Asked for beyond the window, the server refuses the whole request.
    sf::IntRect within;
    if (!area.intersects({0, 0, attributes.width, attributes.height}, within)) {
        return shot;
    }
    const sf::Vector2u size(static_cast<unsigned>(within.width),
                            static_cast<unsigned>(within.height));
    XImage* image = nullptr;
    bool inShared = false;
    if (described) {
        if (SharedPixels* pixels = sharedPixels(std::size_t{size.x} * size.y * 4)) {
            image =
                XShmCreateImage(d, attributes.visual, static_cast<unsigned>(attributes.depth),
                                ZPixmap, pixels->segment.shmaddr, &pixels->segment, size.x, size.y);
            inShared = image &&
                       static_cast<std::size_t>(image->bytes_per_line) * size.y <= pixels->capacity;
            if (inShared &&
                XShmGetImage(d, window, image, within.left, within.top, AllPlanes) != True) {
                inShared = false;
            }
            if (image && !inShared) {
                image->data = nullptr; // the segment's, not the image's to free
                XDestroyImage(image);
                image = nullptr;
            }
        }
    }
    if (!image) {
        image = XGetImage(d, window, within.left, within.top, size.x, size.y, AllPlanes, ZPixmap);
    }
    if (!image) {
        return shot;
    }
    // The image's pixels to RGBA in one buffer, the image made from it at once: a shot is taken
    // many times a second while a test waits, and a library call or two per pixel made copying
    // it a large part of what the wait cost.
    std::vector<sf::Uint8> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    const bool blueGreenRedBytes = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                                   image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
                                   image->blue_mask == 0xff;
    sf::Uint8* out = rgba.data();
    for (unsigned y = 0; y < size.y; ++y) {
        const auto* row =
            reinterpret_cast<const sf::Uint8*>(image->data) +
            static_cast<std::size_t>(y) * static_cast<unsigned>(image->bytes_per_line);
        for (unsigned x = 0; x < size.x; ++x, out += 4) {
            if (blueGreenRedBytes) {
                out[0] = row[4 * x + 2];
                out[1] = row[4 * x + 1];
                out[2] = row[4 * x];
            } else {
                const unsigned long pixel =
                    XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
                out[0] = static_cast<sf::Uint8>((pixel & image->red_mask) >> 16);
                out[1] = static_cast<sf::Uint8>((pixel & image->green_mask) >> 8);
                out[2] = static_cast<sf::Uint8>(pixel & image->blue_mask);
            }
            out[3] = 255;
        }
    }
    shot.create(size.x, size.y, rgba.data());
    if (inShared) {
        image->data = nullptr;
    }
    XDestroyImage(image);
    return shot;
}

void XSession::requestClose(unsigned long window) {
    Display* d = asDisplay(display);
    sendClientMessage(d, window, window, "WM_PROTOCOLS", NoEventMask,
                      {static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False)), CurrentTime});
}

bool XSession::pointTo(unsigned long window, int x, int y) {
    Display* d = asDisplay(display);
    // Warped here rather than through xdotool, whose parser takes a negative x for an option.
    // Xwayland may put the pointer back where its compositor has it (a window raised or focused
    // under it meanwhile): warped again until the server reports it where it was put.
    int windowX = 0, windowY = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        XWarpPointer(d, None, window, 0, 0, 0, 0, x, y);
        XSync(d, False);
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0;
        unsigned int buttons = 0;
        if (XQueryPointer(d, window, &root, &child, &rootX, &rootY, &windowX, &windowY, &buttons) &&
            windowX == x && windowY == y) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the pointer never stood at " << x << ',' << y << " of window " << window
                  << ": the server keeps it at " << windowX << ',' << windowY;
    return false;
}

void XSession::click(int button) {
    commandOutput(xdotool() + " click " + std::to_string(button));
}

std::string XSession::xdotool() const {
    std::string command = "timeout -k 2 10 xdotool";
    if (!authorityFile.empty()) {
        command = "XAUTHORITY='" + authorityFile + "' " + command;
    }
    return displayName.empty() ? command : "DISPLAY=" + displayName + " " + command;
}

void XSession::key(const std::string& name) {
    commandOutput(xdotool() + " key " + name);
}

sf::IntRect XSession::geometry(unsigned long window) {
    return geometryOf(asDisplay(display), window);
}

void XSession::resize(unsigned long window, unsigned width, unsigned height) {
    XResizeWindow(asDisplay(display), window, width, height);
    XFlush(asDisplay(display));
}

void XSession::moveTo(unsigned long window, int x, int y) {
    XMoveWindow(asDisplay(display), window, x, y);
    XFlush(asDisplay(display));
}

void XSession::maximize(unsigned long window) {
    Display* d = asDisplay(display);
    // Added (1), both ways, asked for by an application (1) as a pager or a button would.
    sendClientMessage(d, DefaultRootWindow(d), window, "_NET_WM_STATE",
                      SubstructureRedirectMask | SubstructureNotifyMask,
                      {1, static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                       static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
                       1});
}

void XSession::minimize(unsigned long window) {
    commandOutput(xdotool() + " windowminimize " + std::to_string(window));
}

void XSession::activate(unsigned long window) {
    commandOutput(xdotool() + " windowactivate " + std::to_string(window) + " 2>/dev/null");
}

bool XSession::minimised(unsigned long window) {
    Display* d = asDisplay(display);
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, window, wmState, 0, 2, False, wmState, &type, &format, &items, &remaining,
                       &data);
    const bool iconic = data && format == 32 && items >= 1 &&
                        reinterpret_cast<const unsigned long*>(data)[0] == IconicState;
    if (data) {
        XFree(data);
    }
    return iconic;
}

unsigned long XSession::focusedWindow() {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(asDisplay(display), &focus, &revert);
    return focus == PointerRoot ? 0 : focus;
}
