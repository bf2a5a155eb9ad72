#include "ui/Hud.hpp"

#include "ui/AtpWarning.hpp"
#include "ui/Feedback.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/Looks.hpp"
#include "ui/MenuPicture.hpp"
#include "ui/Messages.hpp"
#include "ui/Way.hpp"
#include "world/Colony.hpp"
#include "world/FieldSize.hpp"
#include "world/World.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float besideScorePx = 18.f;
constexpr float besideCounterPx = 14.f;

void drawMenu(const World& world, Looks& looks) {
    const CellMenu& menu = world.menu;
    drawMenuEntries(looks, menu.corner(), menu.lit);
    // The menu covers its cell's number: the caption gives the life, while the cell is there.
    const std::optional<double> life =
        menu.target ? std::optional<double>(menu.target->life) : std::nullopt;
    drawMenuCaption(looks, menu.corner(), menuCaption(life, colonySize(world) < colonyCap));
}

// The colony's upkeep, beside the counter: what every second costs while it stands.
void drawDrain(const World& world, Looks& looks) {
    sf::Text& drain = looks.hud.drain;
    const std::string utf8 = drainLabel(world.cells.size());
    const sf::String words = sf::String::fromUtf8(utf8.begin(), utf8.end());
    if (drain.getString() != words) {
        drain.setString(words);
    }
    const sf::FloatRect counter = looks.hud.atp.getLocalBounds();
    drain.setPosition(
        std::round(looks.hud.atp.getPosition().x + counter.left + counter.width + besideCounterPx),
        looks.hud.atp.getPosition().y);
    looks.canvas.draw(drain);
}

// Away from normal, the speed in words, left of the score.
void drawSpeed(GameSpeed speed, Looks& looks) {
    sf::Text& words = looks.hud.speed;
    const std::string utf8 = speedLabel(speed);
    const sf::String label = sf::String::fromUtf8(utf8.begin(), utf8.end());
    if (words.getString() != label) {
        words.setString(label);
    }
    const sf::FloatRect bounds = words.getLocalBounds();
    const sf::Vector2f score = looks.hud.score.getPosition();
    words.setPosition(std::round(score.x - besideScorePx - bounds.left - bounds.width), score.y);
    looks.canvas.draw(words);
}

} // namespace

void drawHud(const World& world, Messages& messages, const Feedback& feedback, Looks& looks,
             sf::Vector2i pointer) {
    // After a loss the counter stands at the losing frame's ATP, as the score does.
    const double atpShown = feedback.counterAtp(world.atp);
    sf::Text& atp = looks.hud.atp;
    atp.setString(atpLabel(atpShown));
    atp.setFillColor(atpColour(atpLevelOf(atpShown), feedback.clockMs));
    looks.canvas.draw(atp);
    if (!world.lost && !world.cells.empty()) {
        drawDrain(world, looks);
    }
    drawCounterFeedback(feedback, looks);
    if (world.menu.open) {
        drawMenu(world, looks);
    }
    if (const std::optional<Way> way = wayOf(world)) {
        drawWayLabel(looks, way->price, way->gain, way->to);
    }
    messages.draw(looks.canvas, pointer);
    looks.hud.score.setString(scoreLabel(world.score));
    looks.canvas.draw(looks.hud.score);
    if (world.speed != GameSpeed::Normal) {
        drawSpeed(world.speed, looks);
    }
}
