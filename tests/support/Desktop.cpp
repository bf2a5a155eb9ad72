#include "support/Desktop.hpp"

#include "support/Launch.hpp"
#include "support/XSession.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// Whether a window manager has announced itself on the screen (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRunning(const std::string& display, const std::string& authority) {
    Display* d = static_cast<Display*>(openDisplay(display, authority));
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

// The arguments of every process whose command line names text, as /proc has them.
std::vector<std::vector<std::string>> processesNaming(const std::string& text) {
    std::vector<std::vector<std::string>> found;
    std::error_code error;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
        std::ifstream in(process.path() / "cmdline", std::ios::binary);
        std::vector<std::string> arguments;
        for (std::string argument; std::getline(in, argument, '\0');) {
            arguments.push_back(argument);
        }
        for (const std::string& argument : arguments) {
            if (argument.find(text) != std::string::npos) {
                found.push_back(arguments);
                break;
            }
        }
    }
    return found;
}

} // namespace

const char* nameOf(WindowManager manager) {
    return manager == WindowManager::Openbox ? "openbox" : "mutter";
}

Desktop::Desktop(unsigned width, unsigned height, WindowManager manager, double seconds)
    : kind(manager), screenSize(width, height) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    if (manager == WindowManager::Mutter) {
        if (!startMutter(width, height, seconds)) {
            return;
        }
    } else {
        if (!startXvfb(width, height)) {
            return;
        }
        windowManager = launch(ChildProgram({"openbox", "--sm-disable"}, {{"DISPLAY", name}}));
    }
    while (!(managed = windowManagerRunning(name, cookie)) && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool Desktop::startXvfb(unsigned width, unsigned height) {
    // Xvfb picks a free display itself and writes its number down the pipe once it listens.
    int ready[2];
    if (pipe(ready) != 0) {
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    ChildProgram xvfb({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen,
                       "-nolisten", "tcp", "-noreset"});
    xvfb.keepOpen = ready[1];
    server = launch(xvfb);
    close(ready[1]);
    // Read with a bound: an Xvfb that never comes up must not hold the test for good.
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    for (char c = 0; Clock::now() < deadline;) {
        pollfd waiting{ready[0], POLLIN, 0};
        if (poll(&waiting, 1, 100) == 1 && read(ready[0], &c, 1) == 1) {
            if (c == '\n') {
                break;
            }
            number += c;
        } else if (waiting.revents & (POLLHUP | POLLERR)) {
            break; // it went without saying
        }
    }
    close(ready[0]);
    name = number.empty() ? "" : ":" + number;
    return !number.empty();
}

bool Desktop::startMutter(unsigned width, unsigned height, double seconds) {
    // A runtime folder of its own: its Wayland socket, its D-Bus session and Xwayland's cookie.
    std::string pattern = (fs::temp_directory_path() / "zymora-mutter-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        return false;
    }
    runtime = pattern;
    ChildProgram mutter({"dbus-run-session", "--", "mutter", "--wayland", "--headless",
                         "--virtual-monitor", std::to_string(width) + "x" + std::to_string(height)},
                        {{"XDG_RUNTIME_DIR", runtime},
                         {"DISPLAY", std::nullopt},
                         {"WAYLAND_DISPLAY", std::nullopt},
                         {"XAUTHORITY", std::nullopt}});
    mutter.ownGroup = true; // the bus, mutter and its Xwayland go together
    server = launch(mutter);
    // mutter starts Xwayland on the first free display, with the cookie in this runtime folder:
    // the Xwayland whose cookie lies here is ours, and its first argument is its display.
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        for (const std::vector<std::string>& xwayland : processesNaming(runtime + "/")) {
            if (xwayland.size() > 1 && xwayland[0].find("Xwayland") != std::string::npos &&
                xwayland[1].rfind(':', 0) == 0) {
                for (std::size_t i = 1; i + 1 < xwayland.size(); ++i) {
                    if (xwayland[i] == "-auth") {
                        cookie = xwayland[i + 1];
                    }
                }
                name = xwayland[1];
            }
        }
        const std::string socket = "/tmp/.X11-unix/X" + (name.empty() ? "" : name.substr(1));
        if (!name.empty() && !cookie.empty() && fs::exists(socket) && fs::exists(cookie)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::map<std::string, std::optional<std::string>> Desktop::environment() const {
    std::map<std::string, std::optional<std::string>> variables{{"DISPLAY", name}};
    if (!cookie.empty()) {
        variables["XAUTHORITY"] = cookie;
    }
    return variables;
}

Desktop::~Desktop() {
    stopLaunched(windowManager);
    stopLaunched(server);
    if (!runtime.empty()) {
        std::error_code ignored;
        fs::remove_all(runtime, ignored);
    }
}
