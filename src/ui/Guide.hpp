#pragma once

#include "assets/ResourceManager.hpp"
#include "world/FieldSize.hpp"
#include "world/Nutrient.hpp"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <array>
#include <variant>
#include <vector>

class Looks;

// "How to play": a few short pages over the world, which stands still while they show. Each page
// is a picture made from the game's own images, with a heading and a few short lines.

constexpr int guidePageCount = 4;

struct GuidePageWords {
    const char* heading;
    std::array<const char*, 4> lines; // null where a page has fewer
};

// Short and exact: what a new player most needs is the goal, how ATP comes back, and what the
// score and the boss do.
inline constexpr std::array<GuidePageWords, guidePageCount> guidePages{{
    {"The goal",
     {"With 20 of your cells on the boss at once, its life bar drains. Empty, you win.",
      "Every move and every cell costs ATP. At 0 ATP the game is lost. The boss never attacks.",
      "Your score counts the time your colony stays alive, and stops when the game is lost.",
      "Too fast? The 1\u00d7 button at the top left slows the game to \u00be or \u00bd."}},
    {"Moving",
     {"Click a cell, then click where it should go. The price shows beside the pointer.",
      "On its way it swallows the glucose it passes over, and digests it into ATP.",
      "A cell at rest swallows nothing.", nullptr}},
    {"Food",
     {"Glucose pays ATP once digested: small 30, medium 90, large 210.",
      "Five travelling cells holding a lipid at once break it, after 5 s, into six medium glucose.",
      "New food keeps appearing all over the field.", nullptr}},
    {"The colony",
     {"Each cell costs 1 ATP a second. Its number is its life left, in seconds.",
      "At 0 it splits into two cells that live only 10 s.",
      "Under 10 s its number turns amber, then red under 5 s; its 10 s cells are red-pink.",
      "Right click a cell to divide it for 10 ATP into two cells of 50\u201399 s, or to remove "
      "it."}},
}};

// Where a page's lines stand: each centred on the field's middle, in white, the first at this
// height (each next one 36 px lower), in this character size.
constexpr float guideMiddleX = static_cast<float>(fieldWidth) / 2;
constexpr float guideFirstLineY = 540.f;
constexpr unsigned guideLinePx = 22;

// The panel every page stands on: all its lines and pictures lie inside it, and it leaves the
// buttons along the top of the field uncovered.
inline const sf::FloatRect guidePanel{183.f, 58.f, 1000.f, 680.f};

// The last page's offer to watch a won game, at the middle of its foot: a left click on it plays
// the game shipped with the guide.
inline const sf::FloatRect guideWonGameOffer{573.f, 680.f, 220.f, 40.f};
constexpr const char* guideWonGameWords = "Watch a game won";

// Where a page says where it stands, "2 / 4", in the captions' size: the text's right end and top.
inline const sf::Vector2f guidePagePlace{guidePanel.left + guidePanel.width - 24.f, 690.f};
constexpr unsigned guideCaptionPx = 20;

// No text of the guide is set smaller than this (character size, in the field's pixels), so it
// stays readable on the smallest window the field is fitted into.
constexpr unsigned guideSmallestTextPx = 18;

// A solid rectangle of a page's picture: a life bar, the dots of a path.
struct GuideFill {
    sf::FloatRect area;
    sf::Color colour;
};

// The number a cell shows on itself, drawn as the game draws it there.
struct GuideLifeLabel {
    long long number;
    sf::Vector2f middle; // the cell's
};

// The game's own marks, drawn as the game draws them: the ring around a glucose a way sweeps, the
// price and gain of a move beside its point, and the cell's menu with its words.
struct GuideRing {
    NutrientKind kind;
    sf::Vector2f corner; // the glucose's
};
struct GuideWayLabel {
    double price;
    double gain;
    sf::Vector2i point;
};
struct GuideMenu {
    sf::Vector2i corner;
};

using GuideItem = std::variant<sf::Sprite, sf::Text, GuideFill, GuideLifeLabel, sf::ConvexShape,
                               GuideRing, GuideWayLabel, GuideMenu>;

// Everything page (0 for the first) shows on the panel, in the order it is drawn: its picture
// from the registry's images, its title, heading, lines, captions, where it stands ("2 / 4"), and
// on the last page, when offerWonGame, the offer to watch a won game.
std::vector<GuideItem> layOutGuidePage(const ResourceManager& registry, const sf::Font& font,
                                       int page, bool offerWonGame = false);

// The guide's page (0 for the first) over the world drawn before it: a veil, the panel and the
// page.
void drawGuide(Looks& looks, int page, bool offerWonGame = false);
