#include "app/Game.hpp"

#include "app/FrameClock.hpp"
#include "app/SpeedSetting.hpp"
#include "assets/GameAssets.hpp"
#include "assets/Shapes.hpp"
#include "audio/Soundtrack.hpp"
#include "replay/ReplayFolder.hpp"
#include "storage/BestScore.hpp"
#include "storage/GuideMark.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/Guide.hpp"
#include "ui/Hud.hpp"
#include "ui/PauseVeil.hpp"
#include "ui/WorldPicture.hpp"
#include "window/FieldView.hpp"
#include "window/OpeningSize.hpp"
#include "window/WindowIcon.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>

namespace {
std::uint32_t seedFromTheClock() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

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
    : seed(options.seed ? *options.seed : seedFromTheClock()), replayPath(options.replay) {
    soundMode = loadSoundMode(std::cerr);
    speed = options.speed ? *options.speed : loadKeptSpeed(std::cerr);
    startSoundtrack(music, musicFile, musicPlays(soundMode));
}

Game::~Game() {
    // The world before the looks: nothing it holds points at them, but nothing is left to chance.
    world.reset();
    looks.reset();
}

Outcome Game::run() {
    if (!start()) {
        finish();
        return Outcome::SetupFailed;
    }
    sf::Clock frameClock; // made here so that the set-up's time does not count
    double frameTime = 0.0;
    while (window.isOpen()) {
        frameTime = runOneTurn(frameTime, frameClock);
    }
    return finish() ? Outcome::Restart : Outcome::Quit;
}

double Game::runOneTurn(double frameTime, sf::Clock& frameClock) {
    frame(frameTime);
    if (screenStandsStill()) {
        restWhileStill();
        frameClock.restart(); // the world stood still meanwhile: the rest is no frame time
    } else if (playback) {
        // A recording plays at its own pace: each frame shows for as long as it lasted.
        const sf::Time shown = frameClock.getElapsedTime();
        if (shown < sf::milliseconds(static_cast<sf::Int32>(playedFrameMs))) {
            sf::sleep(sf::milliseconds(static_cast<sf::Int32>(playedFrameMs)) - shown);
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
    if (desktopWindow) {
        desktopWindow->pictureLost(); // the frame just drawn has shown whatever was lost before
    }
    for (const sf::Clock resting; window.isOpen() && screenStandsStill() &&
                                  resting.getElapsedTime().asMilliseconds() < drawAnywayMs;) {
        sf::Event event;
        if (window.pollEvent(event)) {
            handleEvent(event); // the next frame shows what it changed
            return;
        }
        if (desktopWindow && desktopWindow->pictureLost()) {
            return;
        }
        sf::sleep(sf::milliseconds(lookEveryMs));
    }
}

bool Game::start() {
    openWindow();
    looks = std::make_unique<Looks>(window);
    if (!looks->load(std::cerr)) {
        window.close();
        desktopWindow.reset();
        return false;
    }
    looks->fitTo(pixelGridFor(fittedSize));
    bests.load(std::cerr);
    guideSeen = loadGuideSeen(std::cerr);
    if (replayPath) {
        playback = std::make_unique<Playback>(*replayPath);
        if (!playback->problem().empty()) {
            std::cerr << "zymora: " << *replayPath << ' ' << playback->problem() << '\n';
            window.close();
            desktopWindow.reset();
            return false;
        }
        world = std::make_unique<World>(playback->header().shapes, playback->header().seed);
        return true;
    }
    wonGameOffered = RecordingReader(wonGameFile).ok();
    // A newcomer reads how to play before the upkeep starts to run.
    if (!guideSeen) {
        overlay = Overlay::Guide;
        guidePage = 0;
    }
    world = std::make_unique<World>(shapesOf(looks->registry), seed);
    if (speed != GameSpeed::Normal) {
        commands.push_back(Command::setSpeed(speed)); // from the first step on, and recorded so
    }
    return startRecording();
}

bool Game::startRecording() {
    const std::optional<std::string> folder = replaysFolder();
    if (!folder) {
        std::cerr << "zymora: no home folder to keep the recordings in: this play-through is not "
                     "recorded\n";
        return true;
    }
    RecordingHeader header;
    header.seed = seed;
    header.startedAt = static_cast<std::int64_t>(std::time(nullptr));
    header.shapes = world->shapes;
    recorder.begin(*folder, header, std::cerr);
    return true;
}

void Game::openWindow() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::Vector2u desktopSize(desktop.width, desktop.height);
    // As the player left it: at its size, fitted to today's desktop, and in its state.
    const std::optional<KeptWindow> kept = loadKeptWindow(std::cerr);
    const sf::Vector2u size =
        kept ? keptSizeOn(kept->size, desktopSize) : openingWindowSize(desktopSize);
    window.create(sf::VideoMode(size.x, size.y, 32), windowTitle, sf::Style::Default);
    window.setFramerateLimit(frameRateLimit);
    setWindowIcon(window, iconFile);
    desktopWindow.reset(); // the last window's, gone before the new one speaks to the desktop
    desktopWindow = std::make_unique<DesktopWindow>(window, size);
    if (kept) {
        desktopWindow->restore(kept->state);
    }
    // A window manager may already have given the window another size than the one asked for.
    fitFieldInto(window.getSize());
}

void Game::closeWindow() {
    if (desktopWindow && window.isOpen()) {
        keepWindow(desktopWindow->asLeft(), std::cerr);
    }
    window.close();
    desktopWindow.reset();
}

void Game::toggleFullscreen() {
    if (desktopWindow) {
        desktopWindow->toggleFullscreen();
    }
}

void Game::fitFieldInto(sf::Vector2u windowSize) {
    fittedSize = windowSize;
    window.setView(fittedFieldView(windowSize));
    if (looks) {
        looks->fitTo(pixelGridFor(windowSize));
    }
}

void Game::frame(double frameTime) {
    // The order matters: input decides what the world is told, the world steps before anything
    // shows it, and what is kept, heard and drawn is what the step left.
    handleInput();
    if (closeRequested) {
        return; // the play-through ends at once
    }
    pauseOnceTheFocusStaysAway(frameTime);
    const std::optional<double> stepped = worldStandsStill() ? std::nullopt : stepWorld(frameTime);
    if (stepped) {
        keepScoreWhenLost();
        const bool lowAtpDue =
            feedback.step(world->notes, world->shapes, world->atp, world->lost, *stepped);
        hearNotes(lowAtpDue);
        messages.takeNotes(world->notes, looks->hud.message);
    }
    messages.age(stepped.value_or(0.0));
    if (wonGame && overlay == Overlay::WonGame) {
        wonGame->advance(frameTime);
    }
    drawFrame();
}

std::optional<double> Game::stepWorld(double frameTime) {
    if (!playback) {
        world->step(frameTime, commands);
        recorder.step(frameTime, commands, *world);
        commands.clear();
        return frameTime;
    }
    const std::optional<RecordedFrame> next = playback->nextFrame();
    if (!next) {
        playbackOver = true; // the last picture stays until the window closes
        if (!playback->problem().empty()) {
            std::cerr << "zymora: " << *replayPath << ' ' << playback->problem()
                      << ": played up to there\n";
        }
        return std::nullopt;
    }
    world->step(next->ms, next->commands);
    for (const Command& command : next->commands) {
        playedPointer = command.point;
    }
    playedFrameMs = next->ms;
    return static_cast<double>(next->ms);
}

void Game::drawFrame() {
    // What covers what: the world, the texts and the menu over it, the end image over both,
    // whatever stands the world still over all that, and the buttons, which always work, on top.
    window.clear(sf::Color::Black);
    if (wonGame && overlay == Overlay::WonGame) {
        wonGame->draw(*looks); // in the player's world's stead, which waits behind the guide
        drawCornerButtons(*looks, cornerButtonLooks());
        looks->canvas.flush();
        window.display();
        return;
    }
    drawWorld(*world, *looks, feedback.clockMs);
    drawFieldFeedback(feedback, *looks);
    // The messages stand at the pointer: the player's, or the recorded one's.
    const sf::Vector2i pointer = messages.empty() ? sf::Vector2i()
                                 : playback       ? playedPointer
                                                  : pointerPosition();
    drawHud(*world, messages, feedback, *looks, pointer);
    drawEndImage(*world, shownBest(), *looks);
    if (overlay == Overlay::Guide) {
        drawGuide(*looks, guidePage, wonGameOffered);
    } else if (overlay == Overlay::Paused) {
        drawPauseVeil(*looks);
    }
    drawCornerButtons(*looks, cornerButtonLooks());
    looks->canvas.flush();
    window.display();
}

CornerButtonLooks Game::cornerButtonLooks() const {
    const bool fullscreen = desktopWindow && desktopWindow->shownState() == WindowState::Fullscreen;
    // A play-back shows the speed its world plays at, which its recording sets.
    return {soundPicture(soundMode), fullscreen, playback ? world->speed : speed};
}

void Game::handleInput() {
    sf::Event event;
    while (window.pollEvent(event)) {
        handleEvent(event);
    }
}

void Game::pauseOnceTheFocusStaysAway(double frameTime) {
    // A reported loss of focus may not be one: a window manager's keyboard grab (while it maps,
    // maximises or moves the window) reports a loss and a gain a moment later, and so does the X
    // server when a window takes the focus under the pointer. The player has left only when the
    // X server has given the focus elsewhere for a moment.
    constexpr double focusGraceMs = 150.0;
    if (overlay == Overlay::Guide || overlay == Overlay::WonGame) {
        awayForMs.reset(); // the world already stands still, and closing the guide plays on
    }
    if (!awayForMs) {
        return;
    }
    if (window.hasFocus()) {
        awayForMs.reset();
    } else if ((*awayForMs += frameTime) >= focusGraceMs) {
        overlay = Overlay::Paused;
        awayForMs.reset();
    }
}

void Game::handleEvent(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed:
        closeRequested = true;
        closeWindow(); // events still queued go with the window
        break;
    case sf::Event::Resized:
        fitFieldInto({event.size.width, event.size.height});
        if (desktopWindow) {
            desktopWindow->noteResized({event.size.width, event.size.height});
        }
        break;
    case sf::Event::KeyPressed:
        // The desktop's own keys for a window, in every state: never a game command.
        if (event.key.code == sf::Keyboard::F11) {
            toggleFullscreen();
        } else if (event.key.code == sf::Keyboard::Escape && overlay == Overlay::WonGame) {
            endWonGame();
        } else if (event.key.code == sf::Keyboard::Escape && desktopWindow) {
            desktopWindow->leaveFullscreen();
        }
        break;
    case sf::Event::LostFocus:
        if (!awayForMs) {
            awayForMs = 0.0;
        }
        break;
    case sf::Event::GainedFocus:
        awayForMs.reset();
        break;
    case sf::Event::MouseMoved:
        if (world && !playback && movesReachTheWorld(overlay, world->lost)) {
            giveWorld(Command::Kind::Aim);
        }
        break;
    case sf::Event::MouseButtonPressed:
        if (world) {
            handlePress(event.mouseButton);
        }
        break;
    default:
        break;
    }
}

void Game::giveWorld(Command::Kind kind) {
    const Command command{kind, pointerPosition()};
    // The pointer's moves of one frame each read the pointer where it stands when handled, all at
    // once: the last of them says all the others do, and a recording keeps one a frame at most.
    if (kind == Command::Kind::Aim && !commands.empty() &&
        commands.back().kind == Command::Kind::Aim) {
        commands.back() = command;
    } else {
        commands.push_back(command);
    }
}

void Game::handlePress(const sf::Event::MouseButtonEvent& press) {
    const sf::Vector2i pointer = pointerPosition();
    const std::optional<CornerButton> button = cornerButtonAt(pointer);
    const bool onOffer = overlay == Overlay::Guide && guidePage + 1 == guidePageCount &&
                         wonGameOffered && guideWonGameOffer.contains(sf::Vector2f(pointer));
    const Landing landing = button    ? Landing::CornerButton
                            : onOffer ? Landing::WonGameOffer
                                      : Landing::Field;
    PressRoute route = routePress(press.button, landing, overlay, world->lost);
    if (playback && (route == PressRoute::World || route == PressRoute::Restart)) {
        route = PressRoute::Nowhere; // a play-back is watched: its world takes the recorded clicks
    }
    switch (route) {
    case PressRoute::CornerButton:
        pressCornerButton(*button);
        break;
    case PressRoute::GuidePage:
        turnGuidePage();
        break;
    case PressRoute::Resume:
        overlay = Overlay::None; // the click that brings the player back does nothing else
        break;
    case PressRoute::World:
        commands.push_back(
            {press.button == sf::Mouse::Left ? Command::Kind::Click : Command::Kind::OpenMenu,
             pointer});
        break;
    case PressRoute::Restart:
        closeWindow(); // the frame runs to its end; then a fresh play-through follows
        break;
    case PressRoute::WatchWonGame:
        watchWonGame();
        break;
    case PressRoute::EndWonGame:
        endWonGame();
        break;
    case PressRoute::Nowhere:
        break;
    }
}

void Game::pressCornerButton(CornerButton button) {
    switch (button) {
    case CornerButton::Sound:
        cycleSoundMode();
        break;
    case CornerButton::Guide:
        openOrCloseGuide();
        break;
    case CornerButton::Fullscreen:
        toggleFullscreen();
        break;
    case CornerButton::Speed:
        cycleSpeed();
        break;
    }
}

void Game::openOrCloseGuide() {
    if (overlay == Overlay::Guide) {
        closeGuide();
    } else {
        wonGame.reset();
        // The guide stands the world still itself, and closing it plays on: the player is here.
        overlay = Overlay::Guide;
        guidePage = 0;
        awayForMs.reset();
    }
}

void Game::turnGuidePage() {
    if (guidePage + 1 < guidePageCount) {
        ++guidePage;
    } else {
        closeGuide();
    }
}

void Game::closeGuide() {
    overlay = Overlay::None;
    guidePage = 0;
    if (!guideSeen) {
        keepGuideSeen(std::cerr);
        guideSeen = true;
    }
}

void Game::watchWonGame() {
    wonGame = std::make_unique<WonGameShow>(wonGameFile);
    if (wonGame->ok()) {
        overlay = Overlay::WonGame;
    } else {
        wonGame.reset(); // gone since the start: the guide stays as it was
        wonGameOffered = false;
    }
}

void Game::endWonGame() {
    wonGame.reset();
    overlay = Overlay::Guide;
    guidePage = guidePageCount - 1;
}

void Game::keepScoreWhenLost() {
    if (world->lost && !scoreKept && !playback) {
        keepFinalScore();
    }
}

void Game::keepFinalScore() {
    const KeptScore kept = bests.keep(world->score, world->slowestSpeed, std::cerr);
    best = {kept.best, kept.newBest};
    scoreKept = true;
}

BestShown Game::shownBest() const {
    return scoreKept ? best : BestShown{bests.bestAt(world->slowestSpeed), false};
}

void Game::hearNotes(bool lowAtpDue) {
    effectsOf(world->notes, lowAtpDue, heard);
    if (effectsPlay(soundMode)) {
        sounds.play(heard, world->timeMs);
    }
}

void Game::cycleSpeed() {
    if (playback) {
        return; // a play-back's speed is its recording's
    }
    speed = nextSpeed(speed);
    commands.push_back(Command::setSpeed(speed));
    keepSpeed(speed, std::cerr);
}

void Game::cycleSoundMode() {
    soundMode = nextSoundMode(soundMode);
    playSoundtrack(music, musicPlays(soundMode));
    saveSoundMode(soundMode, std::cerr);
}

bool Game::finish() {
    // A play-through that was never lost ends here with its window: its score counts as it stands.
    if (!scoreKept && world && !playback) {
        keepFinalScore();
    }
    if (world) {
        recorder.end(*world);
    }
    const bool lost = world && world->lost;
    world.reset();
    looks.reset(); // the canvas, the atlas and the registry's textures with it
    desktopWindow.reset();
    return lost && !closeRequested;
}

sf::Vector2i Game::pointerPosition() const {
    const sf::Vector2f point = window.mapPixelToCoords(sf::Mouse::getPosition(window));
    // A pixel's corner maps to a whole coordinate up to float rounding; the nudge keeps a
    // computed 99.99998 from reading as 99.
    return {static_cast<int>(std::floor(point.x + 1e-3f)),
            static_cast<int>(std::floor(point.y + 1e-3f))};
}
