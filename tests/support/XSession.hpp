#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include "support/Commands.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// X's numbers for the mouse's buttons.
constexpr int leftButton = 1, rightButton = 3;

class Desktop;

// The test's own connection to the X display the game runs on: finds the game's window, looks
// at it and speaks to it as a window manager or a player would.
class XSession {
  public:
    XSession(); // connects to $DISPLAY
    // Connects to that display, with the cookie in the file authority when it is not empty.
    explicit XSession(const std::string& displayName, const std::string& authority = "");
    // Connects to a desktop of the test's own.
    explicit XSession(const Desktop& desktop);
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    bool connected() const { return display != nullptr; }

    // The visible windows titled exactly title, found with xdotool.
    std::vector<unsigned long> windowsTitled(const std::string& title);
    // The first visible window titled title that is not among before; waits up to seconds.
    std::optional<unsigned long> waitForNewWindow(const std::string& title,
                                                  const std::vector<unsigned long>& before,
                                                  double seconds);
    sf::Vector2u windowSize(unsigned long window);
    // Whether the window carries an icon for the desktop to show (_NET_WM_ICON).
    bool hasIcon(unsigned long window);
    // The window's contents as the screen shows them.
    sf::Image capture(unsigned long window);
    // The part of them within area (clipped to the window): cheap where a whole capture takes
    // longer than what it waits for lasts.
    sf::Image capture(unsigned long window, sf::IntRect area);
    // Moves the pointer to a pixel relative to the window, which may lie outside it, and waits
    // until the server has it there. A test fails, saying where the pointer stayed, when the
    // server does not put it there within a second; whether it did.
    bool pointTo(unsigned long window, int x, int y);
    // Presses and releases a mouse button where the pointer is: 1 left, 3 right.
    void click(int button);
    // Presses and releases a key, named as xdotool names it ("F11", "Escape"), for the window that
    // has the focus.
    void key(const std::string& name);
    // Where the window stands on the screen, and its size: its outer edges, without a frame.
    sf::IntRect geometry(unsigned long window);
    // The WM_DELETE_WINDOW message a window manager sends when the user closes a window.
    void requestClose(unsigned long window);

    // What a player does through a window manager; each asks and returns at once.
    void resize(unsigned long window, unsigned width, unsigned height);
    void moveTo(unsigned long window, int x, int y);
    void maximize(unsigned long window);
    void minimize(unsigned long window);
    // Whether the window manager has the window minimised (ICCCM's WM_STATE says Iconic).
    bool minimised(unsigned long window);
    // Raises the window and gives it the focus, as a click on its task bar entry does.
    void activate(unsigned long window);
    // The window that has the keyboard focus now (0 for none or the root).
    unsigned long focusedWindow();

    // The command that runs xdotool on this session's display, ended should it hang.
    std::string xdotool() const;

  private:
    // The X server's pixels for a capture, in memory shared with it, when it can share: a shot
    // passed through the connection costs the test and the server many times more.
    struct SharedPixels;
    SharedPixels* sharedPixels(std::size_t bytes);
    void letGoOfSharedPixels();
    std::unique_ptr<SharedPixels> shared;
    bool sharing = true; // until the server has refused it once

    void* display = nullptr;
    std::string displayName; // empty for $DISPLAY
    std::string authorityFile;
};

// Xlib's connection (a Display*) to the display name, with the cookie in the file authority when
// it is not empty (Xwayland's asks for one); null when it cannot be had.
void* openDisplay(const std::string& name, const std::string& authority);
