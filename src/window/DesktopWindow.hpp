#pragma once

#include "window/KeptWindow.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Window.hpp>

// The game's window as the player's desktop sees it, and as the player leaves it. Fullscreen and
// maximised are the window manager's states (EWMH's _NET_WM_STATE): asked for by a message to
// it, read back from the window. The screen's video mode never changes. With no window manager
// that knows fullscreen, fullscreen is done here: the window is moved to the screen's corner and
// given its size, and given its place and size back on leaving.
class DesktopWindow {
  public:
    // Talks to the window's display on a connection of its own. The window must be open, at
    // normalSize (its size when neither maximised nor fullscreen), and outlive this.
    DesktopWindow(sf::Window& window, sf::Vector2u normalSize);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Whether a window manager that knows fullscreen runs on the screen.
    bool managed() const { return knowsFullscreen; }

    // Opens as a kept window stood: asks for fullscreen or to be maximised (without a window
    // manager, maximised opens as normal).
    void restore(WindowState state);

    // F11 and the button: fullscreen when the window is not, and back when it is. Esc: back from
    // fullscreen, and nothing otherwise. Each returns at once: the window manager answers with a
    // resize.
    void toggleFullscreen();
    void leaveFullscreen();

    // A resize, as the window manager made it or the player asked for it: the state is read
    // again, and the size kept as the normal one when neither maximised nor fullscreen.
    void noteResized(sf::Vector2u size);

    // The state as last read, or as last asked for while the answer is on its way: what the
    // fullscreen button shows.
    WindowState shownState() const { return shown; }

    // The window as it stands now, for the next start: its state as the window manager has it,
    // and its normal size.
    KeptWindow asLeft();

    // Whether the window's picture has been lost since the last call, wholly or in part, so that it
    // must be drawn again: the window was mapped again (restored), or uncovered (X's Expose).
    bool pictureLost();

  private:
    // The state as the window manager has set it now (or as this object did, without one).
    // Fullscreen wins over maximised.
    WindowState readState();
    void setFullscreen(bool fullscreen);
    void coverScreen(bool cover);

    sf::Window& window;
    void* display = nullptr; // Xlib's Display, kept out of the header with its macros
    bool knowsFullscreen = false;
    bool coveringScreen = false; // fullscreen done by hand
    sf::Vector2i placeBefore;
    sf::Vector2u sizeBefore;
    WindowState shown = WindowState::Normal;
    sf::Vector2u normalSize;
};
