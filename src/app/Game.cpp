#include "app/Game.hpp"

#include "app/FrameClock.hpp"
#include "app/StepSources.hpp"
#include "assets/GameAssets.hpp"
#include "assets/Shapes.hpp"

#include <SFML/System/Sleep.hpp>

#include <iostream>

namespace {
const char* soundPicture(SoundMode mode) {
    switch (mode) {
    case SoundMode::MusicAndEffects:
        return key::soundAll;
    case SoundMode::EffectsOnly:
        return key::soundEffects;
    case SoundMode::Silent:
        break;
    }
    return key::soundOff;
}
} // namespace

Game::Game(const PlayThroughOptions& options)
    : options(options), sound(musicFile, std::cerr), over(std::cerr), scores(std::cerr) {}

Game::~Game() {
    // The world before the screen: nothing it holds points at it, but nothing is left to chance.
    played.reset();
    shown.reset();
}

Outcome Game::run() {
    if (!start()) {
        return finish();
    }
    sf::Clock frameClock; // made here so that the set-up's time does not count
    double frameTime = 0.0;
    while (desk.isOpen()) {
        frameTime = runOneTurn(frameTime, frameClock);
    }
    return finish();
}

bool Game::start() {
    desk.open({windowTitle, frameRateLimit, iconFile}, std::cerr);
    shown = std::make_unique<Screen>(desk.window());
    source = shown->load(std::cerr)
                 ? stepSourceFor(options.seed, options.replay, options.speed, std::cerr)
                 : nullptr;
    if (!source) {
        desk.shut();
        return false;
    }
    shown->looks.fitTo(desk.pixelGrid());
    scores.load();
    over.start(source->playerPlays());
    played = source->makeWorld(shapesOf(shown->looks.registry));
    return true;
}

double Game::runOneTurn(double frameTime, sf::Clock& frameClock) {
    frame(frameTime);
    const std::optional<double> shownMs = source->frameShownMs();
    if (screenStandsStill()) {
        restWhileStill();
        frameClock.restart(); // the world stood still meanwhile: the rest is no frame time
    } else if (shownMs) {
        const sf::Time due = sf::milliseconds(static_cast<sf::Int32>(*shownMs));
        if (frameClock.getElapsedTime() < due) {
            sf::sleep(due - frameClock.getElapsedTime());
        }
    }
    return frameTimeOf(frameClock.restart());
}

void Game::restWhileStill() {
    // Looked for often enough that a click answers at once and a picture the desktop lost (the
    // window restored or uncovered) is back well within a quarter second; and drawn anyway once a
    // second, for a desktop that loses a picture without saying so.
    constexpr sf::Int32 lookEveryMs = 20;
    constexpr sf::Int32 drawAnywayMs = 1000;
    desk.pictureLost(); // the frame just drawn has shown whatever was lost before
    for (const sf::Clock resting; desk.isOpen() && screenStandsStill() &&
                                  resting.getElapsedTime().asMilliseconds() < drawAnywayMs;) {
        sf::Event event;
        if (desk.window().pollEvent(event)) {
            handleEvent(event); // the next frame shows what it changed
            return;
        }
        if (desk.pictureLost()) {
            return;
        }
        sf::sleep(sf::milliseconds(lookEveryMs));
    }
}

bool Game::worldStandsStill() const {
    return over.shown() != Overlay::None || source->over();
}

bool Game::screenStandsStill() const {
    return worldStandsStill() && over.shown() != Overlay::WonGame;
}

void Game::frame(double frameTime) {
    // The order matters: input decides what the world is told, the world steps before anything
    // shows it, and what is kept, heard and drawn is what the step left.
    for (sf::Event event; desk.window().pollEvent(event);) {
        handleEvent(event);
    }
    if (closeRequested) {
        return; // the play-through ends at once
    }
    if (over.shown() == Overlay::Guide || over.shown() == Overlay::WonGame) {
        desk.playerHere(); // the world already stands still, and closing the guide plays on
    }
    if (desk.playerLeft(frameTime)) {
        over.pause();
    }
    const std::optional<double> stepped =
        worldStandsStill() ? std::nullopt : source->step(*played, frameTime);
    if (stepped) {
        if (played->lost) {
            keepScore();
        }
        shown->showStep(*played, *stepped);
        sound.hear(played->notes, played->atp, played->lost, played->timeMs);
    }
    shown->age(stepped.value_or(0.0));
    if (WonGameShow* show = over.wonGameShowing()) {
        show->advance(frameTime);
    }
    drawFrame();
}

void Game::drawFrame() {
    const CornerButtonLooks buttons{soundPicture(sound.mode()),
                                    desk.shownState() == WindowState::Fullscreen,
                                    source->speedShown(*played)};
    if (WonGameShow* show = over.wonGameShowing()) {
        shown->drawShow(*show, buttons); // in the player's world's stead, which waits behind
    } else {
        ScreenLayers layers{
            over.shown(), over.guidePage(), over.wonGameOffered(), scores.shown(*played),
            {},           buttons};
        // Read only when there are messages to stand there: it asks the X server.
        if (!shown->messages.empty()) {
            layers.messagesPoint = source->messagesPoint(desk.pointer());
        }
        shown->draw(*played, layers);
    }
    desk.window().display();
}

void Game::handleEvent(const sf::Event& event) {
    if (desk.handle(event)) {
        if (shown) {
            shown->looks.fitTo(desk.pixelGrid());
        }
        return;
    }
    switch (event.type) {
    case sf::Event::Closed:
        closeRequested = true;
        desk.close(std::cerr); // events still queued go with the window
        break;
    case sf::Event::KeyPressed:
        // The desktop's own keys for a window, in every state: never a game command.
        if (event.key.code == sf::Keyboard::F11) {
            desk.toggleFullscreen();
        } else if (event.key.code == sf::Keyboard::Escape && over.shown() == Overlay::WonGame) {
            over.endWonGame();
        } else if (event.key.code == sf::Keyboard::Escape) {
            desk.leaveFullscreen();
        }
        break;
    case sf::Event::MouseMoved:
        if (played && movesReachTheWorld(over.shown(), played->lost)) {
            source->give({Command::Kind::Aim, desk.pointer()});
        }
        break;
    case sf::Event::MouseButtonPressed:
        if (played) {
            handlePress(event.mouseButton);
        }
        break;
    default:
        break;
    }
}

void Game::handlePress(const sf::Event::MouseButtonEvent& press) {
    const sf::Vector2i pointer = desk.pointer();
    const std::optional<CornerButton> button = cornerButtonAt(pointer);
    const Landing landing = button                  ? Landing::CornerButton
                            : over.onOffer(pointer) ? Landing::WonGameOffer
                                                    : Landing::Field;
    // A watched world is not the player's to restart: its clicks are the recording's.
    const bool restarts = played->lost && source->playerPlays();
    switch (routePress(press.button, landing, over.shown(), restarts)) {
    case PressRoute::CornerButton:
        pressCornerButton(*button);
        break;
    case PressRoute::GuidePage:
        over.turnGuidePage();
        break;
    case PressRoute::Resume:
        over.resume(); // the click that brings the player back does nothing else
        break;
    case PressRoute::World:
        source->give(
            {press.button == sf::Mouse::Left ? Command::Kind::Click : Command::Kind::OpenMenu,
             pointer});
        break;
    case PressRoute::Restart:
        desk.close(std::cerr); // the frame runs to its end; then a fresh play-through follows
        break;
    case PressRoute::WatchWonGame:
        over.watchWonGame();
        break;
    case PressRoute::EndWonGame:
        over.endWonGame();
        break;
    case PressRoute::Nowhere:
        break;
    }
}

void Game::pressCornerButton(CornerButton button) {
    switch (button) {
    case CornerButton::Sound:
        sound.cycleMode();
        break;
    case CornerButton::Guide:
        over.openOrCloseGuide();
        break;
    case CornerButton::Fullscreen:
        desk.toggleFullscreen();
        break;
    case CornerButton::Speed:
        source->cycleSpeed();
        break;
    }
}

void Game::keepScore() {
    // Only a world the player played counts toward the best.
    if (source->playerPlays()) {
        scores.keepOnce(*played);
    }
}

Outcome Game::finish() {
    if (!played) {
        desk.shut();
        return Outcome::SetupFailed;
    }
    // A play-through that was never lost ends here with its window: its score counts as it stands.
    keepScore();
    source->end(*played);
    const bool lost = played->lost;
    played.reset();
    shown.reset(); // the canvas, the atlas and the registry's textures with it
    desk.shut();
    return lost && !closeRequested ? Outcome::Restart : Outcome::Quit;
}
