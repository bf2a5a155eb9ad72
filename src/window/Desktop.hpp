#pragma once

#include "draw/PixelGrid.hpp"
#include "window/DesktopWindow.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

// The game's window on the player's desktop: opened as the player left it and kept so when it
// closes; the view that fits the field into it at any size; fullscreen; the pointer; and whether
// the player has left it.
class Desktop {
  public:
    struct Opening {
        const char* title;
        unsigned frameRate; // frames per second at most
        std::string iconFile;
    };

    // Opens the window as the kept file says (at its size, fitted to today's desktop, and in its
    // state), or at the opening size for this desktop, and fits the field into it.
    void open(const Opening& opening, std::ostream& errors);
    // Keeps how the window stands for the next start, then closes it.
    void close(std::ostream& errors);
    // Closes it without keeping anything: the play-through could not be set up.
    void shut();

    sf::RenderWindow& window() { return shown; }
    const sf::RenderWindow& window() const { return shown; }
    bool isOpen() const { return shown.isOpen(); }

    // How the field's pixels lie on the window's now: the texts are rasterized on it.
    PixelGrid pixelGrid() const;
    // The window size the view last fitted the field into: the window's size when it opened, then
    // each Resized event's.
    sf::Vector2u fittedSize() const { return fitted; }

    // The desktop's events for the window, before anything else sees them: a resize fits the
    // field again (true, so that what is drawn at the window's pixels is fitted too), and the
    // focus's comings and goings start and end the player's absence.
    bool handle(const sf::Event& event);

    // F11, the fullscreen button: fullscreen if the window is not, and back if it is. Esc: back
    // from fullscreen.
    void toggleFullscreen();
    void leaveFullscreen();
    WindowState shownState() const;
    // Whether a window manager that knows fullscreen runs on the screen.
    bool managed() const { return desktopWindow && desktopWindow->managed(); }
    // Whether the window's picture has been lost since the last call (see DesktopWindow).
    bool pictureLost() { return desktopWindow && desktopWindow->pictureLost(); }

    // The pointer in the field's coordinates, through the view that fits the field into the
    // window; on a bar beside the field it lies outside them. The one place where input reads the
    // pointer.
    sf::Vector2i pointer() const;

    // Whether the player has left: the focus gone elsewhere and, after frameTime more, still away
    // for long enough that it was no window manager's passing grab. True once for each absence.
    bool playerLeft(double frameTime);
    // The player is here, whatever the focus last said: the guide is being read.
    void playerHere() { awayForMs.reset(); }

  private:
    void fitFieldInto(sf::Vector2u windowSize);

    sf::RenderWindow shown;
    sf::Vector2u fitted;
    // The window as the desktop sees it and the player leaves it; made when the window opens,
    // gone with it.
    std::unique_ptr<DesktopWindow> desktopWindow;
    // How long the window has been without the focus since a loss was reported, in ms of frame
    // time; nothing while it has the focus as far as the game knows.
    std::optional<double> awayForMs;
};
