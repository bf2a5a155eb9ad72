#pragma once

#include "assets/Outline.hpp"
#include "world/Nutrient.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <string>
#include <vector>

class Game;

// One cell of the player's colony: a picture that travels where it is sent, carries and digests
// the glucose it absorbs, holds on to lipids and counts on the boss. Owned by Game::cells and
// never copied; it leaves the game only through removeCell (world/Colony.hpp).
class Cell {
  public:
    // The sprite comes with its texture and position set; the textures are the registry's.
    Cell(sf::Sprite sprite, const sf::Texture* normalTexture, const sf::Texture* selectedTexture,
         double life);
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    sf::Vector2f getPosition() const { return sprite.getPosition(); }

    // Whether point lies inside outline placed at the cell's corner truncated toward zero: what
    // counts as a click on the cell.
    bool contains(const Outline& outline, const sf::Vector2i& point) const;

    // Shows the selected or the normal look; the texture rectangle stays as it is.
    void setSelected(bool selected);

    // Move order to the window pixel (x, y): the picture's centre heads there at about 0.6 px per
    // ms. Leaves selected and moving alone; an order to where the cell already is sets no speed.
    void setTarget(int x, int y);

    // One frame: digests and draws what the cell carries, ages, steps towards the target (with the
    // contact test) or arrives, and draws the cell with its life label.
    void update(double frameTime, Game& game);

    // Draws what the cell carries, the cell and its life label as the last update left them,
    // changing nothing.
    void draw(Game& game);

    // After a movement step: absorbs overlapped glucose from the field, holds on to or lets go of
    // a lipid, and switches the cell's count on the boss on or off.
    void checkContacts(Game& game);

    sf::Sprite sprite;
    const sf::Texture* normalTexture;   // not owned
    const sf::Texture* selectedTexture; // not owned
    bool selected = false;
    sf::Vector2f velocity;                           // px per ms
    sf::Vector2f target;                             // the top-left corner it travels to
    std::vector<std::unique_ptr<Nutrient>> absorbed; // carried and digested, in order of arrival
    bool headingRight = false;      // at the last order the target lay strictly to the right
    bool headingDown = false;       // at the last order the target lay strictly below
    bool moving = false;            // has stepped since it last arrived
    bool dividing = false;          // to be replaced by a division this frame
    bool expired = false;           // its life ran out
    double life;                    // seconds
    bool attached = false;          // true exactly when attachedTo is set
    bool touchingBoss = false;      // counted in Boss::touchingCells
    Nutrient* attachedTo = nullptr; // the lipid it holds; not owned

  private:
    // Places each carried nutrient in its slot on the diagonal, advances and draws it, and pays
    // out or breaks up those digested in an earlier frame.
    void digestCarried(double frameTime, const sf::Vector2f& position, Game& game);
    void drawLifeLabel(Game& game);
};

constexpr unsigned lifeLabelSize = 12; // character size of the number on each cell

// The whole seconds shown on a cell: truncated toward zero, so 0.7 reads "0", 49.98 reads "49"
// and a life just below zero still reads "0".
std::string lifeLabel(double life);
