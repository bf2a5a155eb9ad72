#pragma once

#include "assets/Outline.hpp"
#include "world/Course.hpp"
#include "world/Nutrient.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <vector>

class World;

// One cell of the player's colony: it travels where it is sent, carries and digests the glucose it
// absorbs, holds on to lipids and counts on the boss. Owned by World::cells and never copied; it
// leaves the world only through removeCell (world/Colony.hpp).
class Cell {
  public:
    Cell(sf::Vector2f position, sf::Vector2i size, double life);
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    sf::Vector2f getPosition() const { return position; }

    // The area its picture covers.
    sf::FloatRect area() const;

    // Whether point lies inside outline placed at the cell's corner truncated toward zero: what
    // counts as a click on the cell.
    bool contains(const Outline& outline, const sf::Vector2i& point) const;

    // Selected, it shows its selected look, and the next order is for it.
    void setSelected(bool isSelected) { selected = isSelected; }

    // Move order to the field pixel (x, y): the picture's centre heads there at about 0.6 px per
    // ms. Leaves selected and moving alone; an order to where the cell already is sets no speed.
    void setTarget(int x, int y);

    // The way it travels, as its last order set it.
    Course course() const;

    // One frame: digests what the cell carries (placing it along the cell's diagonal), ages,
    // steps towards the target (with the contact test) or arrives.
    void update(double frameTime, World& world);

    // After a movement step: absorbs overlapped glucose from the field, holds on to or lets go of
    // a lipid, and switches the cell's count on the boss on or off.
    void checkContacts(World& world);

    sf::Vector2f position; // its picture's top-left corner
    sf::Vector2i size;     // its picture's, whole pixels
    bool selected = false;
    sf::Vector2f velocity;                           // px per ms
    sf::Vector2f target;                             // the top-left corner it travels to
    std::vector<std::unique_ptr<Nutrient>> absorbed; // carried and digested, in order of arrival
    bool headingRight = false; // at the last order the target lay strictly to the right
    bool headingDown = false;  // at the last order the target lay strictly below
    bool moving = false;       // has stepped since it last arrived
    bool dividing = false;     // to be replaced by a division this frame
    bool expired = false;      // its life ran out
    // Born of a cell whose life ran out, with 10 s to live: what the screen shows of a line that
    // runs away. Nothing of the rules reads it.
    bool bornOfExpiry = false;
    double life;                    // seconds
    bool attached = false;          // true exactly when attachedTo is set
    bool touchingBoss = false;      // counted in Boss::touchingCells
    Nutrient* attachedTo = nullptr; // the lipid it holds; not owned

    // Its state in a fixed order, for a digest of the world: every field above but bornOfExpiry,
    // which only the screen reads (and recordings made before it digest as they always did).
    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(position), visit(size), visit(selected), visit(velocity), visit(target);
        visit(headingRight), visit(headingDown), visit(moving), visit(dividing), visit(expired);
        visit(life), visit(attached), visit(touchingBoss), visit(attachedTo), visit(absorbed);
    }

  private:
    // Places each carried nutrient in its slot on the diagonal from corner and advances it, and
    // pays out or breaks up those digested in an earlier frame.
    void digestCarried(double frameTime, const sf::Vector2f& corner, World& world);
};
