#include "ui/Hud.hpp"

#include "app/Game.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double messageMs = 1500.0;
constexpr float messageAbovePointerPx = 20.0f;
constexpr double scoreUnitMs = 10.0;

bool anyCellSelected(const Game& game) {
    return std::any_of(game.cells.begin(), game.cells.end(),
                       [](const std::unique_ptr<Cell>& cell) { return cell->selected; });
}

void drawMessages(Game& game, double frameTime) {
    if (game.messages.empty()) {
        return;
    }
    // Read once: asking the display for the pointer is a round trip, and every message of a
    // frame stands at the same place anyway.
    const sf::Vector2i pointer = game.pointerPosition();
    const sf::Vector2f place(static_cast<float>(pointer.x),
                             static_cast<float>(pointer.y) - messageAbovePointerPx);
    for (std::size_t i = 0; i < game.messages.size();) {
        TimedText& message = game.messages[i];
        message.text.setPosition(place);
        message.remaining -= frameTime;
        if (message.remaining < 0.0) {
            game.messages.erase(game.messages.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            game.canvas.draw(message.text);
            ++i;
        }
    }
}
} // namespace

std::int32_t scoreAfterFrame(std::int32_t score, double frameTime) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    const double sum = static_cast<double>(score) + std::trunc(frameTime / scoreUnitMs);
    return static_cast<std::int32_t>(std::clamp(sum, lowest, largest));
}

void showNotEnoughAtp(Game& game) {
    game.messages.emplace_back(game.hud.message, messageMs);
    game.cues.push_back(Cue::Refusal);
}

void countScore(Game& game, double frameTime) {
    if (!game.gameOver) {
        game.score = scoreAfterFrame(game.score, frameTime);
    }
}

void drawHud(Game& game, double frameTime) {
    game.hud.atp.setString(atpLabel(game.atp));
    game.canvas.draw(game.hud.atp);
    if (game.inMenu) {
        game.canvas.draw(game.menuSprite);
    }
    if (anyCellSelected(game)) {
        game.canvas.draw(game.hud.cost);
    }
    drawMessages(game, frameTime);
    game.hud.score.setString(scoreLabel(game.score));
    game.canvas.draw(game.hud.score);
}
