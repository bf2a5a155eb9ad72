#include "support/Desktop.hpp"

#include "support/Launch.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Whether a window manager has announced itself on the screen (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRunning(const std::string& display) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False),
                       0, 1, False, XA_WINDOW, &type, &format, &items, &remaining, &data);
    const bool running = data != nullptr && items == 1;
    if (data) {
        XFree(data);
    }
    XCloseDisplay(d);
    return running;
}

} // namespace

Desktop::Desktop(unsigned width, unsigned height, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Xvfb picks a free display itself and writes its number down the pipe once it listens.
    int ready[2];
    if (pipe(ready) != 0) {
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    ChildProgram xvfb(
        {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    xvfb.keepOpen = ready[1];
    server = launch(xvfb);
    close(ready[1]);
    std::string number;
    for (char c = 0; read(ready[0], &c, 1) == 1 && c != '\n';) {
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        return;
    }
    name = ":" + number;

    windowManager = launch(ChildProgram({"openbox", "--sm-disable"}, {{"DISPLAY", name}}));
    while (!(managed = windowManagerRunning(name)) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

Desktop::~Desktop() {
    stopLaunched(windowManager);
    stopLaunched(server);
}
