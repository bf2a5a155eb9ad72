#pragma once

#include "window/KeptWindow.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Window.hpp>

// The game's window as the player's desktop sees it. Fullscreen and maximised are the window
// manager's states (EWMH's _NET_WM_STATE): asked for by a message to it, read back from the
// window. The screen's video mode never changes. With no window manager that knows fullscreen,
// fullscreen is done here: the window is moved to the screen's corner and given its size, and
// given its place and size back on leaving.
class DesktopWindow {
  public:
    // Talks to the window's display on a connection of its own. The window must be open, and
    // outlive this.
    explicit DesktopWindow(sf::Window& window);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Whether a window manager that knows fullscreen runs on the screen.
    bool managed() const { return knowsFullscreen; }

    // The state the window stands in now, as the window manager has set it (or as this object
    // did, without one). Fullscreen wins over maximised.
    WindowState state();

    // Asks for fullscreen, or for the state before it. Returns at once: the window manager's
    // answer comes as a resize.
    void setFullscreen(bool fullscreen);

    // Asks the window manager to maximise the window; without one, nothing changes.
    void maximise();

    // Whether the window's picture has been lost since the last call, wholly or in part, so that it
    // must be drawn again: the window was mapped again (restored), or uncovered (X's Expose).
    bool pictureLost();

  private:
    void coverScreen(bool cover);

    sf::Window& window;
    void* display = nullptr; // Xlib's Display, kept out of the header with its macros
    bool knowsFullscreen = false;
    bool coveringScreen = false; // fullscreen done by hand
    sf::Vector2i placeBefore;
    sf::Vector2u sizeBefore;
};
