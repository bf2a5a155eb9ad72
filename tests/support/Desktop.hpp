#pragma once

#include <SFML/System/Vector2.hpp>

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>

// The window managers a player's desktop may have.
enum class WindowManager {
    Openbox, // on Xvfb
    Mutter,  // GNOME's, on Wayland: headless, with Xwayland for X clients such as the game
};

const char* nameOf(WindowManager manager);

// A player's desktop on a display of the test's own: a virtual screen of a given size with a real
// window manager on it, so that windows are placed, framed, focused, resized and minimised as on a
// player's machine. Everything it starts goes when the test ends.
class Desktop {
  public:
    // Starts the desktop and waits (up to seconds) until the window manager has taken the screen.
    // ready() tells whether it did.
    Desktop(unsigned width, unsigned height, WindowManager manager = WindowManager::Openbox,
            double seconds = 20);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    bool ready() const { return managed; }
    WindowManager manager() const { return kind; }
    // The screen's size, as it was asked for.
    unsigned width() const { return screenSize.x; }
    unsigned height() const { return screenSize.y; }
    // The X display's name, ":N", for DISPLAY.
    const std::string& display() const { return name; }
    // The file that holds the display's cookie, for XAUTHORITY; empty when it needs none.
    const std::string& authority() const { return cookie; }
    // What a program needs to open windows on the desktop: DISPLAY, and XAUTHORITY when needed.
    std::map<std::string, std::optional<std::string>> environment() const;

  private:
    bool startXvfb(unsigned width, unsigned height);
    bool startMutter(unsigned width, unsigned height, double seconds);

    WindowManager kind;
    sf::Vector2u screenSize;
    pid_t server = -1;        // Xvfb, or mutter's D-Bus session with mutter and Xwayland in it
    pid_t windowManager = -1; // openbox
    std::string runtime;      // mutter's XDG_RUNTIME_DIR
    std::string name;
    std::string cookie;
    bool managed = false;
};
