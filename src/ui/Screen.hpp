#pragma once

#include "ui/CornerButtons.hpp"
#include "ui/EndScreens.hpp"
#include "ui/Feedback.hpp"
#include "ui/Looks.hpp"
#include "ui/Messages.hpp"
#include "ui/Overlay.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <ostream>

class World;

// What stands over the world on the screen now, besides what the world holds.
struct ScreenLayers {
    Overlay overlay = Overlay::None;
    int guidePage = 0;
    bool wonGameOffered = false;
    BestShown best;             // what the end images show
    sf::Vector2i messagesPoint; // where the messages stand
    CornerButtonLooks buttons{};
};

// What the player sees of a play-through: the world and what its steps earned, cost and refused,
// the texts over it, the end images, the guide or the pause veil, and the corner buttons. It reads
// the world and changes nothing of it.
class Screen {
  public:
    explicit Screen(sf::RenderTarget& target) : looks(target), target(target) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Loads what the screen draws with; false when an image is missing, which errors has said.
    bool load(std::ostream& errors) { return looks.load(errors); }

    // A step of ms that left world as it stands: what its notes earned, cost and refused shows.
    void showStep(const World& world, double ms);
    // The messages age by a frame of ms, stepped or not.
    void age(double ms) { messages.age(ms); }

    // The frame, up to what the window displays.
    void draw(const World& world, const ScreenLayers& layers);
    // A won game's show in the player's world's stead, with the corner buttons over it.
    template <typename Show>
    void drawShow(Show& show, const CornerButtonLooks& buttons) {
        target.clear(sf::Color::Black);
        show.draw(looks);
        drawCornerButtons(looks, buttons);
        looks.canvas.flush();
    }

    Looks looks;
    Messages messages; // the refusals' messages at the pointer
    Feedback feedback; // what was earned and spent, where it happened

  private:
    sf::RenderTarget& target;
};
