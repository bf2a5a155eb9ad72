#pragma once

#include "app/WonGameShow.hpp"
#include "ui/Overlay.hpp"

#include <SFML/System/Vector2.hpp>

#include <memory>
#include <ostream>

// What stands over the world, one at a time, and how the player moves between them: the pause
// veil; the guide and its pages, the last of which may offer a won game to watch; and that game
// played back.
class Overlays {
  public:
    explicit Overlays(std::ostream& errors) : errors(errors) {}

    // At the set-up: whether the player has been through the guide, as its kept mark says. A
    // world the player plays offers the won game, when the game's data holds one that plays, and
    // opens on the guide for a newcomer, who reads how to play before the upkeep starts to run.
    void start(bool playerPlays);

    Overlay shown() const { return overlay; }
    // The guide's page on show while it is the guide (0 for the first).
    int guidePage() const { return page; }
    bool wonGameOffered() const { return offered; }
    // Whether point lies on the guide's offer to watch the won game, as it shows now.
    bool onOffer(sf::Vector2i point) const;
    // The won game while it plays, or nothing.
    WonGameShow* wonGameShowing() { return overlay == Overlay::WonGame ? wonGame.get() : nullptr; }

    // The player left: the pause veil, unless the guide or the won game already stand over all.
    void pause();
    // The click that brings the player back: the veil lifts.
    void resume() { overlay = Overlay::None; }
    // The guide button: the guide from its first page, or closed when it shows.
    void openOrCloseGuide();
    // A left click on the guide: the next page, or the guide closed after its last.
    void turnGuidePage();
    // The guide gives way to the won game it offers, when that still plays.
    void watchWonGame();
    // Back to the guide's last page, where the won game was offered.
    void endWonGame();

  private:
    void openGuide();
    void closeGuide();

    std::ostream& errors;
    Overlay overlay = Overlay::None;
    int page = 0;
    bool guideSeen = false; // the kept mark says the player has been through the guide
    bool offered = false;
    std::unique_ptr<WonGameShow> wonGame;
};
