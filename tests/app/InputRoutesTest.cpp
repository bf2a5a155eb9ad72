#include "app/InputRoutes.hpp"

#include <gtest/gtest.h>

namespace {

constexpr sf::Mouse::Button left = sf::Mouse::Left, right = sf::Mouse::Right,
                            middle = sf::Mouse::Middle;

TEST(InputRoutes, EveryPressGoesWhereWhatStandsOverTheWorldSays) {
    using R = PressRoute;
    using O = Overlay;
    constexpr Landing field = Landing::Field, button = Landing::CornerButton,
                      offer = Landing::WonGameOffer;
    const struct {
        sf::Mouse::Button button;
        Landing landing;
        Overlay overlay;
        bool lost;
        PressRoute route;
    } cases[] = {
        // A corner button takes its left clicks over anything.
        {left, button, O::None, false, R::CornerButton},
        {left, button, O::Paused, true, R::CornerButton},
        {left, button, O::Guide, false, R::CornerButton},
        {left, button, O::WonGame, false, R::CornerButton},
        {right, button, O::None, false, R::World}, // a right click there is the world's
        // The guide: left turns the page, or on its offer shows the won game; the rest is
        // dropped, lost or not.
        {left, field, O::Guide, false, R::GuidePage},
        {left, field, O::Guide, true, R::GuidePage},
        {right, field, O::Guide, false, R::Nowhere},
        {right, field, O::Guide, true, R::Nowhere},
        {left, offer, O::Guide, false, R::WatchWonGame},
        {left, offer, O::Guide, true, R::WatchWonGame},
        {right, offer, O::Guide, false, R::Nowhere},
        // The won game played back: a left or right click anywhere but on a button ends it.
        {left, field, O::WonGame, false, R::EndWonGame},
        {right, field, O::WonGame, true, R::EndWonGame},
        {right, button, O::WonGame, false, R::EndWonGame},
        {middle, field, O::WonGame, false, R::Nowhere},
        // Paused: left resumes and does nothing else; right restarts a lost play-through.
        {left, field, O::Paused, false, R::Resume},
        {left, field, O::Paused, true, R::Resume},
        {right, field, O::Paused, false, R::Nowhere},
        {right, field, O::Paused, true, R::Restart},
        // Playing.
        {left, field, O::None, false, R::World},
        {right, field, O::None, false, R::World},
        {left, field, O::None, true, R::Nowhere},
        {right, field, O::None, true, R::Restart},
        {middle, field, O::None, false, R::Nowhere},
        {middle, button, O::None, false, R::Nowhere},
        {middle, field, O::None, true, R::Nowhere},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(routePress(c.button, c.landing, c.overlay, c.lost), c.route)
            << "button " << c.button << ", landing " << static_cast<int>(c.landing) << ", overlay "
            << static_cast<int>(c.overlay) << ", lost " << c.lost;
    }
}

TEST(InputRoutes, OnlyAPlayingWorldTakesThePointersMoves) {
    EXPECT_TRUE(movesReachTheWorld(Overlay::None, false));
    EXPECT_FALSE(movesReachTheWorld(Overlay::None, true));
    EXPECT_FALSE(movesReachTheWorld(Overlay::Paused, false));
    EXPECT_FALSE(movesReachTheWorld(Overlay::Guide, false));
    EXPECT_FALSE(movesReachTheWorld(Overlay::WonGame, false));
}

} // namespace
