/*
 * Picks a mouse input's destination from the arguments alone; Game carries the choice out.
 */
#include "app/InputRoutes.hpp"

PressRoute routePress(sf::Mouse::Button button, Landing landing, Overlay overlay, bool lost) {
    const bool left = button == sf::Mouse::Left;
    const bool right = button == sf::Mouse::Right;
    // Tested before the overlay, so the buttons work under the guide or the veil too; a right
    // press on one falls through and counts as a press on the field.
    if (left && landing == Landing::CornerButton) {
        return PressRoute::CornerButton;
    }
    switch (overlay) {
    case Overlay::Guide:
        if (!left) {
            return PressRoute::Nowhere;
        }
        return landing == Landing::WonGameOffer ? PressRoute::WatchWonGame : PressRoute::GuidePage;
    case Overlay::WonGame:
        return left || right ? PressRoute::EndWonGame : PressRoute::Nowhere;
    case Overlay::Paused:
        if (left) {
            return PressRoute::Resume;
        }
        return right && lost ? PressRoute::Restart : PressRoute::Nowhere;
    case Overlay::None:
        break;
    }
    // Game passes lost as false for a watched recording, so its clicks stay the world's.
    if (right) {
        return lost ? PressRoute::Restart : PressRoute::World;
    }
    return left && !lost ? PressRoute::World : PressRoute::Nowhere;
}

bool movesReachTheWorld(Overlay overlay, bool lost) {
    return overlay == Overlay::None && !lost;
}
