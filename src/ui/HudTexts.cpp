/*
 * Sets up the texts drawn over the world once, with their font, size, colour and any fixed words,
 * and builds the strings of those that change. The drawing code keeps the HudTexts and puts new
 * strings into it as values change, so the styling here isn't repeated each frame. Labels with
 * signs outside ASCII are meant to be decoded as UTF-8 before they reach a text.
 */
#include "ui/HudTexts.hpp"

#include "ui/MenuPicture.hpp"
#include "world/FieldSize.hpp"
#include "world/WholeNumber.hpp"

#include <cmath>
#include <cstring>

namespace {
constexpr float fieldMiddleX = static_cast<float>(fieldWidth) / 2.f;

// The text keeps a pointer to the font, so the font must outlive every text made from it.
sf::Text makeText(const sf::Font& font, unsigned characterSize) {
    sf::Text text;
    text.setFont(font);
    text.setCharacterSize(characterSize);
    text.setFillColor(sf::Color::White);
    return text;
}

std::string truncatedDecimal(double value) {
    return std::to_string(truncatedWhole(value));
}

} // namespace

HudTexts makeHudTexts(const sf::Font& font) {
    HudTexts hud;
    hud.atp = makeText(font, 20);
    // The rising figures start from a foot of 726, set apart in the feedback drawing; move the two
    // together.
    hud.atp.setPosition(10.f, 730.f);
    // Gets no position here: it stands beside the counter, whose width changes with its digits, so
    // it is placed at each draw.
    hud.drain = makeText(font, 20);
    hud.drain.setFillColor(sf::Color(255, 130, 110)); // the spent figures' red
    hud.cost = makeText(font, costLabelSize);
    hud.cost.setStyle(sf::Text::Bold); // read at a glance, over anything
    hud.divides = makeText(font, 16);
    hud.divides.setFillColor(sf::Color(225, 240, 240));
    hud.divideWords = makeText(font, menuWordsPx);
    hud.divideWords.setString(
        sf::String::fromUtf8(divideWords, divideWords + std::strlen(divideWords)));
    hud.removeWords = makeText(font, menuWordsPx);
    hud.removeWords.setString(
        sf::String::fromUtf8(removeWords, removeWords + std::strlen(removeWords)));
    hud.message = makeText(font, 15);
    hud.message.setString(notEnoughAtpMessage);
    hud.score = makeText(font, 20);
    hud.score.setPosition(1250.f, 10.f);
    hud.speed = makeText(font, 20);
    hud.speed.setFillColor(sf::Color(255, 214, 64)); // the speed button's gold
    // The veil's lines in the middle of the field; the best score below the end images' panel,
    // which ends at y = 500.
    hud.paused = makeText(font, 72);
    hud.paused.setString(pausedTitle);
    // Centring measures the words, so it must follow the string and the size. The end score and
    // best score have no words yet and can't be centred here.
    centreText(hud.paused, fieldMiddleX, 300.f);
    hud.pausedHint = makeText(font, 30);
    hud.pausedHint.setString(pausedHintLine);
    hud.pausedHint.setFillColor(sf::Color(210, 225, 230));
    centreText(hud.pausedHint, fieldMiddleX, 400.f);
    hud.endScore = makeText(font, 48);
    hud.endSpeed = makeText(font, 24);
    hud.endSpeed.setFillColor(sf::Color(225, 240, 240));
    hud.best = makeText(font, 28);
    hud.newBest = makeText(font, 28);
    hud.newBest.setString(newBestLine);
    hud.newBest.setFillColor(sf::Color(255, 214, 64)); // the won title's gold
    hud.showBanner = makeText(font, 22);
    return hud;
}

std::string atpLabel(double atp) {
    return "ATP: " + truncatedDecimal(atp);
}

std::string costLabel(double moveCost) {
    return "cost " + truncatedDecimal(moveCost);
}

std::string scoreLabel(int score) {
    return "Score: " + std::to_string(score);
}

std::string drainLabel(std::size_t cells) {
    // Starts with the true minus sign, not a hyphen: 12 cells give "−12/s".
    return "\u2212" + std::to_string(cells) + "/s";
}

std::string lifeLabel(double life) {
    return truncatedDecimal(life);
}

std::string bestLabel(int best) {
    return "Best: " + std::to_string(best);
}

std::string speedLabel(GameSpeed speed) {
    switch (speed) {
    case GameSpeed::Normal:
        return "normal speed";
    case GameSpeed::Relaxed:
        return "\u00be speed";
    case GameSpeed::Gentle:
        // Leaves the switch for the return below it, so the function ends in a value on every
        // path.
        break;
    }
    return "\u00bd speed";
}

std::string playedAtLabel(GameSpeed speed) {
    return "Played at " + speedLabel(speed);
}

// Centres across only: y stays the top of the text's line. The origin is rounded so that a whole x
// keeps the glyphs on whole pixels: left 3 and width 101 give 53.5, so 54. It fits the present
// words only, so call it again after changing them.
void centreText(sf::Text& text, float x, float y) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(std::round(bounds.left + bounds.width / 2.f), 0.f);
    text.setPosition(x, y);
}
