/*
 * Draws the short-lived marks Feedback holds, over the field and by the ATP counter, and changes
 * none of them. Place and opacity are worked out afresh from each mark's age at every draw, so
 * nothing is kept here between frames. Positions are rounded to whole pixels before they reach the
 * canvas, and fading goes through the alpha of the colour.
 */
#include "ui/FeedbackPicture.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Feedback.hpp"
#include "ui/Looks.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cmath>

namespace {
// The ATP counter's text stands at (10, 730): its figures rise from just above it.
constexpr float counterFootPx = 726.f;
constexpr float gainLeftPx = 10.f;
constexpr float spendLeftPx = 90.f;
constexpr float fullTurn = 6.2831853f;

const sf::Color brokenUpColour(250, 222, 80);
const sf::Color lipidBrokenColour(214, 130, 240);

// Scales the colour's own alpha rather than replacing it, so a half clear colour stays in
// proportion: alpha 190 at opacity 128 gives 190 * 128 / 255 = 95. The product is an int, so it
// can't overflow a byte before the division.
sf::Color withOpacity(sf::Color colour, std::uint8_t opacity) {
    colour.a = static_cast<sf::Uint8>(colour.a * opacity / 255);
    return colour;
}

sf::Vector2f rounded(sf::Vector2f point) {
    return {std::round(point.x), std::round(point.y)};
}

// Sparks flying out of the centre as the burst ages and fading: a few small ones for a glucose, a
// wider ring of larger ones for a lipid.
void drawBurst(const Burst& burst, Looks& looks) {
    const bool lipid = burst.kind == Burst::LipidBroken;
    const int sparks = lipid ? 12 : 8;
    const float sparkPx = lipid ? 4.f : 3.f;
    // Runs from 0 to 1 over the burst's time. The age must not pass burstMs, or 1 - share turns
    // negative and the opacity no longer fits its byte. A lipid's burst at half its time has
    // radius 10 + 22 = 32 and opacity 128.
    const float share = static_cast<float>(burst.ageMs / burstMs(burst.kind));
    const float radius = lipid ? 10.f + 44.f * share : 4.f + 20.f * share;
    const auto opacity = static_cast<std::uint8_t>(std::lround(255.f * (1.f - share)));
    const sf::Color colour = withOpacity(lipid ? lipidBrokenColour : brokenUpColour, opacity);
    const sf::Vector2f centre = burst.centre + burst.velocity * static_cast<float>(burst.ageMs);
    for (int i = 0; i < sparks; ++i) {
        const float angle = fullTurn * static_cast<float>(i) / static_cast<float>(sparks);
        const sf::Vector2f at =
            rounded(centre + radius * sf::Vector2f(std::cos(angle), std::sin(angle)));
        looks.canvas.fill({at.x - sparkPx / 2.f, at.y - sparkPx / 2.f, sparkPx, sparkPx}, colour);
    }
}
} // namespace

// Turns the middle of the figure's foot into the text's top left corner; y grows downwards, so
// rising subtracts. A figure 30 wide from (200, 300) stands at (185, 280) before any rise.
sf::Vector2f earnedFigurePlace(const sf::Vector2f& from, double ageMs, float width) {
    return rounded(
        {from.x - width / 2.f, from.y - static_cast<float>(figureSizePx) - figureRise(ageMs)});
}

sf::Vector2f counterFigurePlace(bool gain, double ageMs) {
    return rounded({gain ? gainLeftPx : spendLeftPx,
                    counterFootPx - static_cast<float>(figureSizePx) - figureRise(ageMs)});
}

// Figures come last so that no grain or burst hides a number.
void drawFieldFeedback(const Feedback& feedback, Looks& looks) {
    for (const SinkingGrain& grain : feedback.grains) {
        sf::Sprite sprite(looks.image(key::glucose1));
        sprite.setPosition(rounded(grainCorner(grain)));
        // White leaves the image's colours as they are, since SFML multiplies the two; only the
        // alpha has an effect.
        sprite.setColor(withOpacity(sf::Color::White, grainOpacity(grain)));
        looks.canvas.draw(sprite);
    }
    for (const Burst& burst : feedback.bursts) {
        drawBurst(burst, looks);
    }
    for (const FloatingFigure& figure : feedback.earned) {
        const float width = looks.figureLabels.width(figure.amount);
        looks.figureLabels.draw(looks.canvas, figure.amount,
                                earnedFigurePlace(figure.from, figure.ageMs, width),
                                withOpacity(earnedColour, figureOpacity(figure.ageMs)));
    }
}

void drawCounterFeedback(const Feedback& feedback, Looks& looks) {
    for (const bool gain : {true, false}) {
        for (const FloatingFigure& figure : gain ? feedback.gains : feedback.spends) {
            looks.figureLabels.draw(
                looks.canvas, figure.amount, counterFigurePlace(gain, figure.ageMs),
                withOpacity(gain ? earnedColour : spentColour, figureOpacity(figure.ageMs)));
        }
    }
}
