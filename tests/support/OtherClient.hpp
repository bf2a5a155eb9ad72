#pragma once

// A second client of the X server ($DISPLAY) with a window of its own, to take the focus from the
// game as another program does when the player switches to it. Xlib stays in the .cpp: its macros
// (None, Status, Bool) would clash with SFML's and GoogleTest's names.
class OtherClient {
  public:
    OtherClient(); // maps its window and waits for the server to have done it
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;
    ~OtherClient(); // gives the focus back to the pointer's root, as the server started

    bool connected() const { return display != nullptr; }

    // Moves the focus to the window and waits until the server has done it; true when it has.
    bool focus(unsigned long target);

    // Lays a window of its own over the target, as another program's window does, and takes it away
    // again; each returns once the server has done it, and so has told the target's clients.
    void cover(unsigned long target);
    void uncover();

    unsigned long window = 0;

  private:
    void* display;
    unsigned long covering = 0;
};
