#include "app/InputRoutes.hpp"

#include <gtest/gtest.h>

namespace {

constexpr sf::Mouse::Button left = sf::Mouse::Left, right = sf::Mouse::Right,
                            middle = sf::Mouse::Middle;

TEST(InputRoutes, EveryPressGoesWhereWhatStandsOverTheWorldSays) {
    using R = PressRoute;
    using O = Overlay;
    const struct {
        sf::Mouse::Button button;
        bool onButton;
        Overlay overlay;
        bool lost;
        PressRoute route;
    } cases[] = {
        // A corner button takes its left clicks over anything.
        {left, true, O::None, false, R::CornerButton},
        {left, true, O::Paused, true, R::CornerButton},
        {left, true, O::Guide, false, R::CornerButton},
        {right, true, O::None, false, R::World}, // a right click there is the world's
        // The guide: left turns the page, the rest is dropped, lost or not.
        {left, false, O::Guide, false, R::GuidePage},
        {left, false, O::Guide, true, R::GuidePage},
        {right, false, O::Guide, false, R::Nowhere},
        {right, false, O::Guide, true, R::Nowhere},
        // Paused: left resumes and does nothing else; right restarts a lost play-through.
        {left, false, O::Paused, false, R::Resume},
        {left, false, O::Paused, true, R::Resume},
        {right, false, O::Paused, false, R::Nowhere},
        {right, false, O::Paused, true, R::Restart},
        // Playing.
        {left, false, O::None, false, R::World},
        {right, false, O::None, false, R::World},
        {left, false, O::None, true, R::Nowhere},
        {right, false, O::None, true, R::Restart},
        {middle, false, O::None, false, R::Nowhere},
        {middle, true, O::None, false, R::Nowhere},
        {middle, false, O::None, true, R::Nowhere},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(routePress(c.button, c.onButton, c.overlay, c.lost), c.route)
            << "button " << c.button << ", on a button " << c.onButton << ", overlay "
            << static_cast<int>(c.overlay) << ", lost " << c.lost;
    }
}

TEST(InputRoutes, OnlyAPlayingWorldTakesThePointersMoves) {
    EXPECT_TRUE(movesReachTheWorld(Overlay::None, false));
    EXPECT_FALSE(movesReachTheWorld(Overlay::None, true));
    EXPECT_FALSE(movesReachTheWorld(Overlay::Paused, false));
    EXPECT_FALSE(movesReachTheWorld(Overlay::Guide, false));
}

} // namespace
