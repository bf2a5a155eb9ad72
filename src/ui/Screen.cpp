#include "ui/Screen.hpp"

#include "ui/FeedbackPicture.hpp"
#include "ui/Guide.hpp"
#include "ui/Hud.hpp"
#include "ui/PauseVeil.hpp"
#include "ui/WorldPicture.hpp"
#include "world/World.hpp"

void Screen::showStep(const World& world, double ms) {
    feedback.step(world.notes, world.shapes, world.atp, world.lost, ms);
    messages.takeNotes(world.notes, looks.hud.message);
}

void Screen::draw(const World& world, const ScreenLayers& layers) {
    // What covers what: the world, the texts and the menu over it, the end image over both,
    // whatever stands the world still over all that, and the buttons, which always work, on top.
    target.clear(sf::Color::Black);
    drawWorld(world, looks, feedback.clockMs);
    drawFieldFeedback(feedback, looks);
    drawHud(world, messages, feedback, looks, layers.messagesPoint);
    drawEndImage(world, layers.best, looks);
    if (layers.overlay == Overlay::Guide) {
        drawGuide(looks, layers.guidePage, layers.wonGameOffered);
    } else if (layers.overlay == Overlay::Paused) {
        drawPauseVeil(looks);
    }
    drawCornerButtons(looks, layers.buttons);
    looks.canvas.flush();
}
