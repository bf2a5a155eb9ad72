#include "app/WonGameShow.hpp"

#include "assets/GameAssets.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/Hud.hpp"
#include "ui/Looks.hpp"
#include "ui/ShowBanner.hpp"
#include "ui/WorldPicture.hpp"

#include <algorithm>

WonGameShow::WonGameShow(const std::string& path) : playback(path) {
    if (!playback.problem().empty()) {
        return;
    }
    world = std::make_unique<World>(playback.header().shapes, playback.header().seed);
}

void WonGameShow::advance(double frameTime) {
    if (!world || ended) {
        return;
    }
    owedMs += frameTime;
    // A frame is shown once the player's time has reached its end; a long stall of the game's own
    // catches up at once, but never by more than a second's worth, so the show does not race.
    constexpr double mostOwedMs = 1000.0;
    owedMs = std::min(owedMs, mostOwedMs);
    while (!ended) {
        if (!due) {
            due = playback.nextFrame();
            if (!due) {
                ended = true;
                break;
            }
        }
        if (due->ms > owedMs) {
            break;
        }
        owedMs -= due->ms;
        world->step(due->ms, due->commands);
        // The screen's own animations run at the player's pace, whatever the world's speed.
        feedback.step(world->notes, world->shapes, world->atp, world->lost, due->ms);
        due.reset();
    }
}

void WonGameShow::draw(Looks& looks) {
    if (!world) {
        return;
    }
    drawWorld(*world, looks, feedback.clockMs);
    drawFieldFeedback(feedback, looks);
    drawHud(*world, messages, feedback, looks, {});
    drawShowBanner(looks, ended);
}
