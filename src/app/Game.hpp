#pragma once

#include "app/InputRoutes.hpp"
#include "app/Outcome.hpp"
#include "app/Overlays.hpp"
#include "app/ScoreKeeping.hpp"
#include "app/StepSource.hpp"
#include "audio/GameAudio.hpp"
#include "ui/Screen.hpp"
#include "window/Desktop.hpp"
#include "world/GameSpeed.hpp"
#include "world/World.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

constexpr unsigned frameRateLimit = 60; // frames per second
constexpr const char* windowTitle = "Zymora";

// What a run asks of each of its play-throughs.
struct PlayThroughOptions {
    std::optional<std::uint32_t> seed; // the world's; without it, the clock's second
    std::optional<std::string> replay; // a recording to play back instead of the player
    std::optional<GameSpeed> speed;    // the speed to play at; without it, the kept choice
};

// One play-through's shell: the frame as one list over its parts, each with one job. The desktop
// gives the window and its input, which the shell routes: to the overlays (the pause, the guide),
// the corner buttons, or the step source as the world's commands; the steps move the world, whose
// notes the screen shows and the audio sounds; the score is kept once. Constructed, run once,
// destroyed; the program entry starts a fresh one for every play-through.
class Game {
  public:
    explicit Game(const PlayThroughOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Opens the window, sets the play-through up and runs frames until the window closes: how the
    // play-through ended.
    Outcome run();

    // run's parts, for tests that drive a play-through frame by frame without a clock, and read
    // what it shows through its parts.

    // Opens the window and builds the play-through. False when it cannot be set up (an image
    // missing, a recording that cannot be played back): the reason is on stderr, and the window
    // is closed again.
    bool start();
    // One frame: the window's pending events, then, unless the world stands still, the world's
    // step by frameTime (the previous frame's whole milliseconds) with the commands input gave;
    // then the frame drawn and displayed. A close request skips the rest of the frame.
    void frame(double frameTime);
    // Handles one window event: the desktop's, the shell's own, or a command for the world.
    void handleEvent(const sf::Event& event);
    // One turn of run's loop: a frame of frameTime, then, while the screen stands still, a rest
    // until there is something new to show, or for a play-back the rest of its frame's time.
    // Returns the next frame's time, read from frameClock, which the rest leaves out.
    double runOneTurn(double frameTime, sf::Clock& frameClock);
    // Keeps what is left to keep and lets the world and the screen go: how the play-through ended.
    Outcome finish();

    // Whether nothing that time drives may move on: something stands over the world, or the
    // steps have run out.
    bool worldStandsStill() const;

    // Whether the world and what draws it are held: from the set-up to finish.
    bool holdsAWorld() const { return played && shown; }

    // The parts. The world is a test's to set a scene in; the rest is read.
    World& world() { return *played; }
    const World& world() const { return *played; }
    Desktop& desktop() { return desk; }
    Screen& screen() { return *shown; }
    const Screen& screen() const { return *shown; }
    const Overlays& overlays() const { return over; }
    const StepSource& steps() const { return *source; }
    const GameAudio& audio() const { return sound; }
    const ScoreKeeping& score() const { return scores; }

  private:
    // While the screen stands still, waits without drawing until an event comes (which it
    // handles) or the still picture is due again, a few times a second: a window restored or
    // uncovered shows it soon, and a paused game costs next to nothing.
    void restWhileStill();
    bool screenStandsStill() const;
    void handlePress(const sf::Event::MouseButtonEvent& press);
    void pressCornerButton(CornerButton button);
    void drawFrame();
    void keepScore();

    const PlayThroughOptions options;
    GameAudio sound;
    Desktop desk;
    Overlays over;
    ScoreKeeping scores;
    std::unique_ptr<StepSource> source;
    std::unique_ptr<Screen> shown; // made with the window
    std::unique_ptr<World> played; // made by the set-up
    bool closeRequested = false;   // the player closed the window: the program ends
};
