#include "app/Game.hpp"

#include "app/Soundtrack.hpp"
#include "app/WindowIcon.hpp"
#include "assets/GameAssets.hpp"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>

Game::Game() {
    startSoundtrack(music, musicFile);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

Game::~Game() = default;

bool Game::run() {
    if (!start()) {
        return finish();
    }
    sf::Clock frameClock; // made here so that the set-up's time does not count
    double frameTime = 0.0;
    while (window.isOpen()) {
        frame(frameTime);
        frameTime = static_cast<double>(frameClock.restart().asMilliseconds());
    }
    return finish();
}

bool Game::start() {
    openWindow();
    if (!setUp()) {
        window.close();
        return false;
    }
    return true;
}

void Game::openWindow() {
    window.create(sf::VideoMode(windowWidth, windowHeight, 32), windowTitle, sf::Style::Default);
    window.setFramerateLimit(frameRateLimit);
    setWindowIcon(window, iconFile);
}

bool Game::setUp() {
    registry = std::make_unique<ResourceManager>();
    for (const TextureFile& image : textureFiles) {
        registry->loadTexture(image.path, image.key);
        if (!registry->getTexture(image.key)) {
            // Nothing in the game can stand in for a missing image, and the usual cause is a game
            // started from another folder: say so once and stop rather than play invisibly.
            std::cerr << "zymora: cannot load " << image.path
                      << "; start the game from the folder that holds img/, font/ and song/\n";
            assetsMissing = true;
            return false;
        }
    }
    registry->loadOutline(cellOutlineText, key::cellOutline);

    divisionTemplate = makeDivisionAnimation(*registry);
    registry->addAnimation(divisionTemplate, key::divisionAnimation);

    font.loadFromFile(fontFile); // without it the texts show nothing and the game goes on
    hud = makeHudTexts(font);

    background.setTexture(textureOf(*registry, key::background));
    glucose1Sprite.setTexture(textureOf(*registry, key::glucose1));
    glucose2Sprite.setTexture(textureOf(*registry, key::glucose2));
    // The boss, the first nutrients and the first cell are placed next, in that order, once the
    // world exists.
    return true;
}

void Game::frame([[maybe_unused]] double frameTime) {
    // The order matters: input, then the world's steps, then the picture of the result.
    handleInput();
    if (closeRequested) {
        return; // the play-through ends at once
    }
    drawScene();
}

void Game::handleInput() {
    sf::Event event;
    while (window.pollEvent(event)) {
        handleEvent(event);
    }
}

void Game::drawScene() {
    window.clear(sf::Color::Black);
    // The field is opaque: copying it costs less than blending it, and looks the same.
    window.draw(background, sf::RenderStates(sf::BlendNone));
    window.display();
}

void Game::handleEvent(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed:
        closeRequested = true;
        window.close(); // events still queued go with the window
        break;
    case sf::Event::MouseButtonPressed:
        if (event.mouseButton.button == sf::Mouse::Right && gameOver) {
            window.close(); // the frame runs to its end; then a fresh play-through follows
        }
        break;
    default:
        break;
    }
}

bool Game::finish() {
    // Nothing may go on pointing at the registry's textures once they are gone.
    divisions.clear();
    divisionTemplate = Animation();
    background = sf::Sprite();
    menuSprite = sf::Sprite();
    glucose1Sprite = sf::Sprite();
    glucose2Sprite = sf::Sprite();
    registry.reset();
    return gameOver && !closeRequested;
}

sf::Vector2i Game::pointerPosition() const {
    const sf::Vector2f point = window.mapPixelToCoords(sf::Mouse::getPosition(window));
    // A pixel's corner maps to a whole coordinate up to float rounding; the nudge keeps a
    // computed 99.99998 from reading as 99.
    return {static_cast<int>(std::floor(point.x + 1e-3f)),
            static_cast<int>(std::floor(point.y + 1e-3f))};
}
