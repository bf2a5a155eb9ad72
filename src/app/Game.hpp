#pragma once

#include "assets/Animation.hpp"
#include "assets/ResourceManager.hpp"
#include "audio/GameSounds.hpp"
#include "audio/SoundMode.hpp"
#include "draw/DrawBatch.hpp"
#include "draw/TextGlyphs.hpp"
#include "ui/CornerButtons.hpp"
#include "ui/HudTexts.hpp"
#include "ui/TimedText.hpp"
#include "window/DesktopWindow.hpp"
#include "window/FieldView.hpp"
#include "world/Boss.hpp"
#include "world/Cell.hpp"
#include "world/Cues.hpp"
#include "world/Nutrient.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

constexpr unsigned frameRateLimit = 60; // frames per second
constexpr const char* windowTitle = "Zymora";

// One play-through: the shared state of the game, its window and its frame loop. Constructed,
// run once, destroyed; the program entry starts a fresh one for every play-through.
class Game {
  public:
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Opens the window, sets the play-through up and runs frames until the window closes.
    // Returns true when a new play-through is to follow, false when the program is to end.
    bool run();

    // One turn of run's loop: a frame of frameTime, then, while the world stands still, a rest
    // until there is something new to show. Returns the next frame's time, read from frameClock,
    // which the rest leaves out.
    double runOneTurn(double frameTime, sf::Clock& frameClock);
    // While the world stands still, waits without drawing until an event comes (which it
    // handles) or the still picture is due again, a few times a second: a window restored or
    // uncovered shows it soon, and a paused game costs next to nothing.
    void restWhileStill();

    // The parts of run, public so tests can drive a play-through frame by frame without a clock.

    // Opens the window and builds the play-through. False when an image is missing: the reason is
    // on stderr, assetsMissing is set and the window is closed again.
    bool start();
    // One frame: pending input, then the world advanced by frameTime (the previous frame's whole
    // milliseconds), drawn and displayed. A close request skips the rest of the frame; while
    // paused the world is drawn as it stands, under the pause veil.
    void frame(double frameTime);
    // Dispatches one window event by its type, button and the screen flags.
    void handleEvent(const sf::Event& event);
    // F11, the fullscreen button: fullscreen if the window is not, and back if it is.
    void toggleFullscreen();
    // Releases the world, the registry and every sprite that uses its textures; returns what run
    // returns.
    bool finish();

    // The pointer in the field's 1366 by 768 coordinates, through the view that fits the field
    // into the window; on a bar beside the field it lies outside them. The one place where input
    // reads the pointer.
    sf::Vector2i pointerPosition() const;

    sf::Sprite getGlucose1Sprite() const { return glucose1Sprite; }

    sf::RenderWindow window;
    // The window size the view last fitted the field into: the window's size when it opened, then
    // each Resized event's.
    sf::Vector2u fittedSize;
    // The window as the desktop sees it and the player leaves it; made when the window opens,
    // gone with it.
    std::unique_ptr<DesktopWindow> desktopWindow;
    std::vector<std::unique_ptr<Cell>> cells;         // in order of creation, which matters
    std::vector<std::unique_ptr<Nutrient>> nutrients; // the field's, in order of creation
    double atp = 100.0;
    double moveCost = 0.0; // ATP price of a move order to the pointer
    bool inMenu = false;
    sf::Sprite menuSprite;
    sf::IntRect menuRectM; // the menu's divide entry
    sf::IntRect menuRectA; // the menu's remove entry
    // The cell the open menu acts on; not owned, and cleared by removeCell when the cell leaves,
    // so the world may run on under the menu without it ever reaching another cell or none.
    Cell* targetCell = nullptr;
    int menuHover = 0; // 0 none, 1 divide, 2 remove
    std::vector<Animation> divisions;
    std::vector<TimedText> messages; // newest last
    sf::Font font;
    bool gameOver = false; // never cleared within a play-through
    bool won = false;      // never cleared within a play-through
    std::int32_t score = 0;
    // The best score kept by earlier play-throughs, read at the set-up, and once this one's score
    // is kept (when it is lost or its window closes) the best with it.
    std::optional<std::int32_t> bestScore;
    bool newBest = false;              // this play-through's kept score beat every earlier one
    bool scoreKept = false;            // kept once, at the first of loss and close
    double glucose1Countdown = 3000.0; // ms
    double glucose2Countdown = 6000.0; // ms
    double glucose3Countdown = 9000.0; // ms
    double lipid1Countdown = 6000.0;   // ms
    double glucose1Period = 3000.0;    // ms
    double glucose2Period = 6000.0;    // ms
    double glucose3Period = 9000.0;    // ms
    double lipid1Period = 6000.0;      // ms
    sf::Sprite glucose1Sprite;         // template for the glucose1 a cell releases
    sf::Sprite glucose2Sprite;         // template for the pieces of a digested lipid
    sf::Music music;
    SoundMode soundMode = SoundMode::MusicAndEffects; // kept between runs; the button cycles it
    GameSounds sounds;
    std::vector<Cue> cues;     // what the world noted this frame, heard at its end
    std::vector<Cue> lastCues; // what the last frame handed to the sounds
    double worldMs = 0.0;      // the world's time: the frame times it has run, pauses left out
    std::unique_ptr<Boss> boss;

    // Made by the set-up and kept until the play-through ends.
    std::unique_ptr<ResourceManager> registry;
    NumberLabels lifeLabels{font, lifeLabelSize, sf::Color::White};
    // The registry's small images and the labels' glyphs in one texture; it goes before them.
    std::unique_ptr<TextureAtlas> atlas;
    // What the frame draws into, from the atlas where it can.
    DrawBatch canvas{window};
    Animation divisionTemplate;
    HudTexts hud;
    sf::Sprite background;
    sf::FloatRect bossRect; // taken once at set-up; no nutrient is ever placed over it

    // The player left the window (it lost the focus): nothing that time drives moves on until a
    // left click in the window, which does nothing else.
    bool paused = false;
    // The guide's page on show (0 for the first), or nothing while it is closed. While it shows,
    // the world stands still and a left click turns the page; the last page's click closes it.
    std::optional<int> guidePage;
    bool guideSeen = false; // the kept mark says the player has been through the guide
    // How long the window has been without the focus since a loss was reported, in ms of frame
    // time; negative while it has the focus as far as the game knows.
    double focusLostForMs = -1.0;
    bool closeRequested = false; // the player closed the window: the program ends
    bool assetsMissing = false;  // the set-up found an image missing and stopped

  private:
    void openWindow();
    // Keeps how the window stands for the next start, then closes it.
    void closeWindow();
    void fitFieldInto(sf::Vector2u windowSize);
    bool setUp();
    void placeWorld();
    void handleInput();
    void pauseOnceTheFocusStaysAway(double frameTime);
    void handlePress(const sf::Event::MouseButtonEvent& press);
    // Whether nothing that time drives may move on: paused, or the guide open.
    bool worldStandsStill() const { return paused || guidePage.has_value(); }
    void drawStillFrame();
    void pressCornerButton(CornerButton button);
    void openOrCloseGuide();
    void turnGuidePage();
    void closeGuide();
    void keepScoreWhenLost();
    void hearCues();
    void cycleSoundMode();
    void keepFinalScore();
    // Cells first, while the lipids they hold still exist; then the nutrients and the boss.
    void releaseWorld();
};
