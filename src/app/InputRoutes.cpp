#include "app/InputRoutes.hpp"

PressRoute routePress(sf::Mouse::Button button, bool onCornerButton, Overlay overlay, bool lost) {
    const bool left = button == sf::Mouse::Left;
    const bool right = button == sf::Mouse::Right;
    if (left && onCornerButton) {
        return PressRoute::CornerButton;
    }
    switch (overlay) {
    case Overlay::Guide:
        return left ? PressRoute::GuidePage : PressRoute::Nowhere;
    case Overlay::Paused:
        if (left) {
            return PressRoute::Resume;
        }
        return right && lost ? PressRoute::Restart : PressRoute::Nowhere;
    case Overlay::None:
        break;
    }
    if (right) {
        return lost ? PressRoute::Restart : PressRoute::World;
    }
    return left && !lost ? PressRoute::World : PressRoute::Nowhere;
}

bool movesReachTheWorld(Overlay overlay, bool lost) {
    return overlay == Overlay::None && !lost;
}
