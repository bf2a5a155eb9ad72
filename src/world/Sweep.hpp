#pragma once

#include <SFML/System/Vector2.hpp>

#include <vector>

class Cell;
class Nutrient;
class World;

// What a move would bring, asked before it is paid: a question of the world that changes nothing.

// The frame a sweep steps by, at normal speed: a frame of a game drawn at 60 frames a second.
constexpr double sweepFrameMs = 16.0;

// The glucose lying in the field that cell, sent to the field pixel point, would swallow on its
// straight way if nothing else moved first: its course taken a frame at a time as a travelling
// cell takes it (frames of sweepFrameMs at the world's speed), each step checked with the very
// contact test a travelling cell makes. In the order it would swallow them; no lipid, which a
// cell only holds on to.
std::vector<const Nutrient*> sweptBy(const World& world, const Cell& cell, sf::Vector2i point);

// The glucose that the selected cells, all sent to point, would swallow between them; the ATP
// they pay once digested is gainOf.
std::vector<const Nutrient*> sweptBySelected(const World& world, sf::Vector2i point);
double gainOf(const std::vector<const Nutrient*>& swept);
