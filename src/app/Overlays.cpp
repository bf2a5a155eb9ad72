/*
 * Keeps what stands over the world as one value, with the guide's page and the loaded won game
 * following it. start comes first, as it settles whether the offer stands and whether the guide
 * opens by itself.
 */
#include "app/Overlays.hpp"

#include "assets/GameAssets.hpp"
#include "replay/Recording.hpp"
#include "storage/GuideMark.hpp"
#include "ui/Guide.hpp"

void Overlays::start(bool playerPlays) {
    // Read before the early return: the guide can be opened over a recording too, and closeGuide
    // needs the mark.
    guideSeen = loadGuideSeen(errors);
    if (!playerPlays) {
        return;
    }
    offered = RecordingReader(wonGameFile).ok();
    if (!guideSeen) {
        openGuide();
    }
}

bool Overlays::onOffer(sf::Vector2i point) const {
    return overlay == Overlay::Guide && page + 1 == guidePageCount && offered &&
           guideWonGameOffer.contains(sf::Vector2f(point));
}

void Overlays::pause() {
    if (overlay == Overlay::None) {
        overlay = Overlay::Paused;
    }
}

void Overlays::openOrCloseGuide() {
    if (overlay == Overlay::Guide) {
        closeGuide();
    } else {
        // The button also works while the won game plays, which is let go here.
        wonGame.reset();
        openGuide();
    }
}

void Overlays::openGuide() {
    overlay = Overlay::Guide;
    page = 0;
}

void Overlays::turnGuidePage() {
    if (page + 1 < guidePageCount) {
        ++page;
    } else {
        closeGuide();
    }
}

void Overlays::closeGuide() {
    overlay = Overlay::None;
    page = 0;
    // The mark is written at the first close only, on whichever page that comes.
    if (!guideSeen) {
        keepGuideSeen(errors);
        guideSeen = true;
    }
}

void Overlays::watchWonGame() {
    wonGame = std::make_unique<WonGameShow>(wonGameFile);
    if (wonGame->ok()) {
        overlay = Overlay::WonGame;
    } else {
        wonGame.reset(); // gone since the start: the guide stays as it was
        offered = false;
    }
}

void Overlays::endWonGame() {
    wonGame.reset();
    overlay = Overlay::Guide;
    page = guidePageCount - 1;
}
