/*
 * Each builder gets a zeroed event with its type set from ofType, then fills the one union member
 * which that type makes valid; closed has none to fill.
 */
#pragma once

// The window events the tests hand the game, built as the window would report them.
#include <SFML/Window/Event.hpp>

namespace windowEvent {

inline sf::Event ofType(sf::Event::EventType type) {
    sf::Event event{};
    event.type = type;
    return event;
}

inline sf::Event closed() {
    return ofType(sf::Event::Closed);
}

inline sf::Event press(sf::Mouse::Button button, sf::Vector2i at) {
    sf::Event event = ofType(sf::Event::MouseButtonPressed);
    event.mouseButton = {button, at.x, at.y};
    return event;
}

inline sf::Event moved(sf::Vector2i to) {
    sf::Event event = ofType(sf::Event::MouseMoved);
    event.mouseMove = {to.x, to.y};
    return event;
}

inline sf::Event key(sf::Keyboard::Key code) {
    sf::Event event = ofType(sf::Event::KeyPressed);
    // The flags are alt, control, shift and system: the key goes down with no modifier held.
    event.key = {code, false, false, false, false};
    return event;
}

inline sf::Event resized(sf::Vector2u size) {
    sf::Event event = ofType(sf::Event::Resized);
    event.size = {size.x, size.y};
    return event;
}

} // namespace windowEvent
