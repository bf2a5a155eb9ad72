#include "ui/PauseVeil.hpp"

#include "ui/Looks.hpp"
#include "world/FieldSize.hpp"

namespace {
// The field's own dark teal, deepened: the world stays visible behind, but plainly stopped.
const sf::Color pauseVeilColour(4, 14, 22, 176);
// Behind the two lines, as the end images have a panel behind theirs.
const sf::FloatRect panel(433.f, 280.f, 500.f, 190.f);
const sf::Color veilPanelColour(0, 0, 0, 120);
} // namespace

void drawPauseVeil(Looks& looks) {
    looks.canvas.fill({0.f, 0.f, static_cast<float>(fieldWidth), static_cast<float>(fieldHeight)},
                      pauseVeilColour);
    looks.canvas.fill(panel, veilPanelColour);
    looks.canvas.draw(looks.hud.paused);
    looks.canvas.draw(looks.hud.pausedHint);
}
