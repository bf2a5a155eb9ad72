#pragma once

#include "app/BestScores.hpp"
#include "app/InputRoutes.hpp"
#include "app/Outcome.hpp"
#include "app/WonGameShow.hpp"
#include "audio/GameSounds.hpp"
#include "audio/SoundMode.hpp"
#include "replay/Playback.hpp"
#include "replay/Recorder.hpp"
#include "ui/CornerButtons.hpp"
#include "ui/EndScreens.hpp"
#include "ui/Feedback.hpp"
#include "ui/Looks.hpp"
#include "ui/Messages.hpp"
#include "window/DesktopWindow.hpp"
#include "world/Command.hpp"
#include "world/World.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

constexpr unsigned frameRateLimit = 60; // frames per second
constexpr const char* windowTitle = "Zymora";

// What a run asks of each of its play-throughs.
struct PlayThroughOptions {
    std::optional<std::uint32_t> seed; // the world's; without it, the clock's second
    std::optional<std::string> replay; // a recording to play back instead of the player
    std::optional<GameSpeed> speed;    // the speed to play at; without it, the kept choice
};

// One play-through's shell around its world: the window and its input, turned into the world's
// commands; the sounds; the files the game keeps, and the recording of the play-through; and the
// frame as one list. Constructed, run once, destroyed; the program entry starts a fresh one for
// every play-through. Playing a recording back, it steps the world by the recorded frames and
// commands instead of the player's, and records nothing.
class Game {
  public:
    explicit Game(const PlayThroughOptions& options);
    // A play-through whose world is played from seed, or from the clock's second without one.
    explicit Game(std::optional<std::uint32_t> seed = std::nullopt)
        : Game(PlayThroughOptions{seed, std::nullopt, std::nullopt}) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Opens the window, sets the play-through up and runs frames until the window closes: how the
    // play-through ended.
    Outcome run();

    // One turn of run's loop: a frame of frameTime, then, while the world stands still, a rest
    // until there is something new to show. Returns the next frame's time, read from frameClock,
    // which the rest leaves out.
    double runOneTurn(double frameTime, sf::Clock& frameClock);
    // While the world stands still, waits without drawing until an event comes (which it
    // handles) or the still picture is due again, a few times a second: a window restored or
    // uncovered shows it soon, and a paused game costs next to nothing.
    void restWhileStill();

    // The parts of run, public so tests can drive a play-through frame by frame without a clock.

    // Opens the window and builds the play-through. False when it cannot be set up (an image
    // missing, a recording that cannot be played back): the reason is on stderr, and the window
    // is closed again.
    bool start();
    // One frame: pending input, then, unless the world stands still, the world's step by
    // frameTime (the previous frame's whole milliseconds) with the commands input gave; then the
    // frame drawn and displayed. A close request skips the rest of the frame.
    void frame(double frameTime);
    // Handles one window event: the shell's own, or a command for the world's next step.
    void handleEvent(const sf::Event& event);
    // F11, the fullscreen button: fullscreen if the window is not, and back if it is.
    void toggleFullscreen();
    // Keeps what is left to keep and releases the world and the looks; returns what run returns.
    bool finish();

    // The pointer in the field's 1366 by 768 coordinates, through the view that fits the field
    // into the window; on a bar beside the field it lies outside them. The one place where input
    // reads the pointer.
    sf::Vector2i pointerPosition() const;

    // Whether nothing that time drives may move on: paused, the guide open (or the won game it
    // offers), or the recording played back to its end.
    bool worldStandsStill() const { return overlay != Overlay::None || playbackOver; }
    // Whether nothing on the screen moves either: the world stands still, and no won game plays.
    bool screenStandsStill() const { return worldStandsStill() && overlay != Overlay::WonGame; }

    const std::uint32_t seed;
    sf::RenderWindow window;
    // The window size the view last fitted the field into: the window's size when it opened, then
    // each Resized event's.
    sf::Vector2u fittedSize;
    // The window as the desktop sees it and the player leaves it; made when the window opens,
    // gone with it.
    std::unique_ptr<DesktopWindow> desktopWindow;
    std::unique_ptr<Looks> looks;  // made by the set-up, with the window
    std::unique_ptr<World> world;  // made by the set-up
    std::vector<Command> commands; // the player's, for the world's next step
    Messages messages;             // the refusals' messages at the pointer
    Feedback feedback;             // what was earned and spent, where it happened
    sf::Music music;
    SoundMode soundMode = SoundMode::MusicAndEffects; // kept between runs; the button cycles it
    GameSounds sounds;
    std::vector<Effect> heard; // the last step's effects, handed to the sounds as they play
    // What stands over the world now; the guide's page on show while it is the guide (0 for the
    // first). While the guide shows, a left click turns the page; the last page's closes it.
    Overlay overlay = Overlay::None;
    int guidePage = 0;
    bool guideSeen = false; // the kept mark says the player has been through the guide
    // The guide's last page offers a won game to watch, when the game's data holds one that plays;
    // while it shows, wonGame plays it.
    bool wonGameOffered = false;
    std::unique_ptr<WonGameShow> wonGame;
    GameSpeed speed = GameSpeed::Normal; // the player's choice; the world takes it at its next step
    // The best scores kept by earlier play-throughs, read at the set-up; and once this one's
    // score is kept (when it is lost or its window closes) the best it counted toward.
    BestScores bests;
    BestShown best;
    bool scoreKept = false; // kept once, at the first of loss and close
    // How long the window has been without the focus since a loss was reported, in ms of frame
    // time; nothing while it has the focus as far as the game knows.
    std::optional<double> awayForMs;
    bool closeRequested = false; // the player closed the window: the program ends
    Recorder recorder;           // this play-through's recording, unless it plays one back
    // The recording played back, and what it has shown: whether it has ended, the point its last
    // command was given at (where the messages stand, as the player's pointer did), and its last
    // frame's time (how long that frame shows).
    std::unique_ptr<Playback> playback;
    bool playbackOver = false;
    sf::Vector2i playedPointer;
    double playedFrameMs = 0.0;

  private:
    void openWindow();
    // Keeps how the window stands for the next start, then closes it.
    void closeWindow();
    void fitFieldInto(sf::Vector2u windowSize);
    void handleInput();
    void pauseOnceTheFocusStaysAway(double frameTime);
    void handlePress(const sf::Event::MouseButtonEvent& press);
    void giveWorld(Command::Kind kind);
    // The world's step: by frameTime and the player's commands, recorded; or by the recording's
    // next frame. The frame time it stepped by, or nothing when the recording has ended.
    std::optional<double> stepWorld(double frameTime);
    bool startRecording();
    void drawFrame();
    CornerButtonLooks cornerButtonLooks() const;
    void pressCornerButton(CornerButton button);
    void openOrCloseGuide();
    void turnGuidePage();
    void closeGuide();
    void watchWonGame();
    // Back to the guide's last page, where the won game was offered.
    void endWonGame();
    void keepScoreWhenLost();
    // The effects of the step's notes, and the low-ATP warning when its sound is due (ATP has
    // just fallen below 10, which the counter's warning decides).
    void hearNotes(bool lowAtpDue);
    void cycleSoundMode();
    void cycleSpeed();
    // The best the end screens show: the one this play-through's kept score counted toward, or
    // before it is kept, the best of the slowest speed it has been played at.
    BestShown shownBest() const;
    void keepFinalScore();

    std::optional<std::string> replayPath;
};
