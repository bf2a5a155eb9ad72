#include "app/Game.hpp"

#include "app/FrameClock.hpp"
#include "app/WindowIcon.hpp"
#include "assets/AssetFile.hpp"
#include "assets/GameAssets.hpp"
#include "assets/HitTests.hpp"
#include "audio/Soundtrack.hpp"
#include "storage/BestScore.hpp"
#include "storage/GuideMark.hpp"
#include "ui/CellMenu.hpp"
#include "ui/EndScreens.hpp"
#include "ui/Guide.hpp"
#include "ui/Hud.hpp"
#include "ui/PauseVeil.hpp"
#include "window/OpeningSize.hpp"
#include "world/Colony.hpp"
#include "world/NutrientField.hpp"
#include "world/PlayerCommands.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>

Game::Game() {
    soundMode = loadSoundMode(std::cerr);
    startSoundtrack(music, musicFile, musicPlays(soundMode));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

Game::~Game() {
    releaseWorld();
}

bool Game::run() {
    if (!start()) {
        return finish();
    }
    sf::Clock frameClock; // made here so that the set-up's time does not count
    double frameTime = 0.0;
    while (window.isOpen()) {
        frameTime = runOneTurn(frameTime, frameClock);
    }
    return finish();
}

double Game::runOneTurn(double frameTime, sf::Clock& frameClock) {
    frame(frameTime);
    if (worldStandsStill()) {
        restWhileStill();
        frameClock.restart(); // the world stood still meanwhile: the rest is no frame time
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
    for (const sf::Clock resting; window.isOpen() && worldStandsStill() &&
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
    if (!setUp()) {
        window.close();
        desktopWindow.reset();
        return false;
    }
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
}

bool Game::setUp() {
    registry = std::make_unique<ResourceManager>();
    for (const TextureFile& image : textureFiles) {
        registry->loadTexture(image.path, image.key);
        if (!registry->getTexture(image.key)) {
            // Nothing in the game can stand in for a missing image: say what is wrong once and
            // stop rather than play invisibly.
            std::cerr << imageProblem(image.path) << '\n';
            assetsMissing = true;
            return false;
        }
    }
    registry->loadOutline(cellOutlineText, key::cellOutline);

    divisionTemplate = makeDivisionAnimation(*registry);
    registry->addAnimation(divisionTemplate, key::divisionAnimation);

    if (isAssetFile(fontFile)) {
        font.loadFromFile(fontFile); // without it the texts show nothing and the game goes on
    }
    hud = makeHudTexts(font);
    bestScore = loadBestScore(std::cerr);
    // A newcomer reads how to play before the upkeep starts to run.
    guideSeen = loadGuideSeen(std::cerr);
    if (!guideSeen) {
        guidePage = 0;
    }
    lifeLabels.reload();
    atlas = packWorldAtlas(*registry, lifeLabels.sheet());
    canvas.useAtlas(atlas.get());

    background.setTexture(textureOf(*registry, key::background));
    glucose1Sprite.setTexture(textureOf(*registry, key::glucose1));
    glucose2Sprite.setTexture(textureOf(*registry, key::glucose2));
    placeWorld();
    return true;
}

void Game::placeWorld() {
    const sf::Vector2f bossCorner(547.0f, 218.0f);
    const sf::Vector2f lifeBarCorner(643.0f, 444.0f);
    constexpr std::uint32_t cellsToHurtBoss = 20;

    sf::Sprite bossSprite(textureOf(*registry, key::boss));
    bossSprite.setPosition(bossCorner);
    sf::Sprite lifeSprite(textureOf(*registry, key::lifeBoss));
    lifeSprite.setPosition(lifeBarCorner);
    boss = std::make_unique<Boss>(bossSprite, lifeSprite, cellsToHurtBoss);
    bossRect = spriteRect(boss->getSprite());

    // The first draws of rand in a play-through, in this order: a seed replays the same field.
    placeInitialNutrients(*this);
    placeFirstCell(*this);
}

void Game::frame(double frameTime) {
    // The order matters: each step sees the world as the steps before it left it, and the boss,
    // the cells and the divisions take their steps as they are drawn.
    handleInput();
    if (closeRequested) {
        return; // the play-through ends at once
    }
    pauseOnceTheFocusStaysAway(frameTime);
    if (worldStandsStill()) {
        drawStillFrame();
        return;
    }
    worldMs += frameTime;
    testWon(*this);
    respawnNutrients(*this, frameTime);
    updateNutrients(*this, frameTime);
    updateColony(*this, frameTime);
    testGameOver(*this);
    keepScoreWhenLost();
    window.clear(sf::Color::Black);
    // The field is opaque: copying it costs less than blending it, and looks the same.
    canvas.draw(background, sf::BlendNone);
    if (boss) {
        if (stepBossLife(*boss, frameTime)) {
            cues.push_back(Cue::BossHurt);
        }
        boss->draw(canvas);
    }
    updateCells(*this, frameTime);
    drawNutrients(*this);
    updateDivisions(*this, frameTime);
    countScore(*this, frameTime);
    drawHud(*this, frameTime);
    drawEndImage(*this);
    drawCornerButtons(*this);
    canvas.flush();
    window.display();
    hearCues();
}

void Game::drawStillFrame() {
    window.clear(sf::Color::Black);
    canvas.draw(background, sf::BlendNone);
    if (boss) {
        boss->draw(canvas);
    }
    drawCells(*this);
    drawNutrients(*this);
    drawDivisions(*this);
    drawHud(*this, 0.0); // no time passes: the messages stay as they are
    drawEndImage(*this);
    if (guidePage) {
        drawGuide(*this);
    } else {
        drawPauseVeil(*this);
    }
    drawCornerButtons(*this); // they work while the world stands still too, so they show
    canvas.flush();
    window.display();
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
    if (guidePage) {
        focusLostForMs = -1.0; // the world already stands still, and closing the guide plays on
    }
    if (focusLostForMs < 0.0) {
        return;
    }
    if (window.hasFocus()) {
        focusLostForMs = -1.0;
    } else if ((focusLostForMs += frameTime) >= focusGraceMs) {
        paused = true;
        focusLostForMs = -1.0;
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
        } else if (event.key.code == sf::Keyboard::Escape && desktopWindow) {
            desktopWindow->leaveFullscreen();
        }
        break;
    case sf::Event::LostFocus:
        focusLostForMs = std::max(focusLostForMs, 0.0);
        break;
    case sf::Event::GainedFocus:
        focusLostForMs = -1.0;
        break;
    case sf::Event::MouseMoved:
        if (gameOver || worldStandsStill()) {
            break; // lost or still, the pointer's moves change nothing
        }
        if (inMenu) {
            highlightMenuEntry(*this);
        } else {
            priceMove(*this);
        }
        break;
    case sf::Event::MouseButtonPressed:
        handlePress(event.mouseButton);
        break;
    default:
        break;
    }
}

void Game::hearCues() {
    if (effectsPlay(soundMode)) {
        sounds.play(cues, worldMs);
    }
    lastCues.swap(cues); // both keep their storage: no allocation from frame to frame
    cues.clear();
}

void Game::cycleSoundMode() {
    soundMode = nextSoundMode(soundMode);
    playSoundtrack(music, musicPlays(soundMode));
    saveSoundMode(soundMode, std::cerr);
}

void Game::handlePress(const sf::Event::MouseButtonEvent& press) {
    const std::optional<CornerButton> button =
        press.button == sf::Mouse::Left ? cornerButtonAt(pointerPosition()) : std::nullopt;
    if (button) {
        pressCornerButton(*button); // in every state, and never a command
    } else if (guidePage) {
        if (press.button == sf::Mouse::Left) {
            turnGuidePage(); // a click in the guide reads on, and does nothing else
        }
    } else if (press.button == sf::Mouse::Left && paused) {
        paused = false; // the click that brings the player back does nothing else
    } else if (press.button == sf::Mouse::Left && !gameOver) {
        if (inMenu) {
            chooseMenuEntry(*this);
        } else {
            orderOrSelect(*this);
        }
    } else if (press.button == sf::Mouse::Right && gameOver) {
        closeWindow(); // the frame runs to its end; then a fresh play-through follows
    } else if (press.button == sf::Mouse::Right && !paused) {
        openCellMenu(*this);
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
    }
}

void Game::openOrCloseGuide() {
    if (guidePage) {
        closeGuide();
    } else {
        guidePage = 0;
        // The guide stands the world still itself, and closing it plays on: the player is here.
        paused = false;
        focusLostForMs = -1.0;
    }
}

void Game::turnGuidePage() {
    if (*guidePage + 1 < guidePageCount) {
        ++*guidePage;
    } else {
        closeGuide();
    }
}

void Game::closeGuide() {
    guidePage.reset();
    if (!guideSeen) {
        keepGuideSeen(std::cerr);
        guideSeen = true;
    }
}

void Game::keepScoreWhenLost() {
    if (gameOver && !scoreKept) {
        keepFinalScore();
    }
}

void Game::keepFinalScore() {
    const KeptScore kept = keepScore(score, std::cerr);
    bestScore = kept.best;
    newBest = kept.newBest;
    scoreKept = true;
}

bool Game::finish() {
    // A play-through that was never lost ends here with its window: its score counts as it stands.
    if (!scoreKept && registry) {
        keepFinalScore();
    }
    releaseWorld();
    // Nothing may go on pointing at the registry's textures once they are gone.
    divisions.clear();
    divisionTemplate = Animation();
    background = sf::Sprite();
    menuSprite = sf::Sprite();
    glucose1Sprite = sf::Sprite();
    glucose2Sprite = sf::Sprite();
    canvas.useAtlas(nullptr);
    atlas.reset();
    registry.reset();
    desktopWindow.reset();
    return gameOver && !closeRequested;
}

void Game::releaseWorld() {
    while (!cells.empty()) {
        removeCell(*this, 0);
    }
    nutrients.clear();
    boss.reset();
}

sf::Vector2i Game::pointerPosition() const {
    const sf::Vector2f point = window.mapPixelToCoords(sf::Mouse::getPosition(window));
    // A pixel's corner maps to a whole coordinate up to float rounding; the nudge keeps a
    // computed 99.99998 from reading as 99.
    return {static_cast<int>(std::floor(point.x + 1e-3f)),
            static_cast<int>(std::floor(point.y + 1e-3f))};
}
