#pragma once

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <ostream>
#include <string>

// How the game's window stands on the desktop.
enum class WindowState { Normal, Maximised, Fullscreen };

// The window as the player left it, kept in the config folder so the next start opens it so.
struct KeptWindow {
    sf::Vector2u size; // as the window stands when neither maximised nor fullscreen
    WindowState state = WindowState::Normal;

    bool operator==(const KeptWindow& other) const {
        return size == other.size && state == other.state;
    }
};

constexpr const char* keptWindowFileName = "window";
constexpr unsigned largestKeptSide = 32767; // pixels: X's own limit on a window's side

// Its line in the file: "1366x768 normal", "1000x700 maximised", "2732x1536 fullscreen".
std::string keptWindowText(const KeptWindow& window);

// The window the text holds: the line above with sides from 1 to largestKeptSide, and at most a
// trailing newline. Otherwise nothing, and problem says what is wrong.
std::optional<KeptWindow> parseKeptWindow(const std::string& text, std::string& problem);

// The kept window, or nothing when none is kept. A damaged or odd file costs one line on errors
// naming it, and counts as none.
std::optional<KeptWindow> loadKeptWindow(std::ostream& errors);

// Keeps the window, replacing the file atomically. Nowhere to write costs one line on errors.
void keepWindow(const KeptWindow& window, std::ostream& errors);
