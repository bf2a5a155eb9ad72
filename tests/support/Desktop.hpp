#pragma once

#include <sys/types.h>

#include <string>

// A player's desktop on a display of the test's own: a virtual screen of a given size with a
// real window manager (openbox) on it, so that windows are placed, framed, focused, resized and
// minimised as on a player's machine. Both go when the test ends.
class Desktop {
  public:
    // Starts Xvfb on a free display and openbox on it, and waits (up to seconds) until the
    // window manager has taken the screen. ready() tells whether both came up.
    Desktop(unsigned width, unsigned height, double seconds = 10);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    bool ready() const { return managed; }
    // The display's name, ":N", for DISPLAY.
    const std::string& display() const { return name; }

  private:
    pid_t server = -1;
    pid_t windowManager = -1;
    std::string name;
    bool managed = false;
};
