#include "window/Desktop.hpp"

#include "window/FieldView.hpp"
#include "window/OpeningSize.hpp"
#include "window/WindowIcon.hpp"

#include <cmath>

void Desktop::open(const Opening& opening, std::ostream& errors) {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::Vector2u desktopSize(desktop.width, desktop.height);
    const std::optional<KeptWindow> kept = loadKeptWindow(errors);
    const sf::Vector2u size =
        kept ? keptSizeOn(kept->size, desktopSize) : openingWindowSize(desktopSize);
    shown.create(sf::VideoMode(size.x, size.y, 32), opening.title, sf::Style::Default);
    shown.setFramerateLimit(opening.frameRate);
    setWindowIcon(shown, opening.iconFile);
    desktopWindow.reset(); // the last window's, gone before the new one speaks to the desktop
    desktopWindow = std::make_unique<DesktopWindow>(shown, size);
    if (kept) {
        desktopWindow->restore(kept->state);
    }
    // A window manager may already have given the window another size than the one asked for.
    fitFieldInto(shown.getSize());
}

void Desktop::close(std::ostream& errors) {
    if (desktopWindow && shown.isOpen()) {
        keepWindow(desktopWindow->asLeft(), errors);
    }
    shut();
}

void Desktop::shut() {
    shown.close();
    desktopWindow.reset();
}

PixelGrid Desktop::pixelGrid() const {
    return pixelGridFor(fitted);
}

void Desktop::fitFieldInto(sf::Vector2u windowSize) {
    fitted = windowSize;
    shown.setView(fittedFieldView(windowSize));
}

bool Desktop::handle(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Resized:
        fitFieldInto({event.size.width, event.size.height});
        if (desktopWindow) {
            desktopWindow->noteResized({event.size.width, event.size.height});
        }
        return true;
    case sf::Event::LostFocus:
        if (!awayForMs) {
            awayForMs = 0.0;
        }
        break;
    case sf::Event::GainedFocus:
        awayForMs.reset();
        break;
    default:
        break;
    }
    return false;
}

void Desktop::toggleFullscreen() {
    if (desktopWindow) {
        desktopWindow->toggleFullscreen();
    }
}

void Desktop::leaveFullscreen() {
    if (desktopWindow) {
        desktopWindow->leaveFullscreen();
    }
}

WindowState Desktop::shownState() const {
    return desktopWindow ? desktopWindow->shownState() : WindowState::Normal;
}

bool Desktop::playerLeft(double frameTime) {
    // A reported loss of focus may not be one: a window manager's keyboard grab (while it maps,
    // maximises or moves the window) reports a loss and a gain a moment later, and so does the X
    // server when a window takes the focus under the pointer. The player has left only when the
    // X server has given the focus elsewhere for a moment.
    constexpr double focusGraceMs = 150.0;
    if (!awayForMs) {
        return false;
    }
    if (shown.hasFocus()) {
        awayForMs.reset();
    } else if ((*awayForMs += frameTime) >= focusGraceMs) {
        awayForMs.reset();
        return true;
    }
    return false;
}

sf::Vector2i Desktop::pointer() const {
    const sf::Vector2f point = shown.mapPixelToCoords(sf::Mouse::getPosition(shown));
    // A pixel's corner maps to a whole coordinate up to float rounding; the nudge keeps a
    // computed 99.99998 from reading as 99.
    return {static_cast<int>(std::floor(point.x + 1e-3f)),
            static_cast<int>(std::floor(point.y + 1e-3f))};
}
