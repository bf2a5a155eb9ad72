/*
 * Runs runPlayThroughs on a scripted type instead of the game. The function makes and destroys the
 * instances itself, so the script, the log and the counters are static: play() sets them before
 * the run, and the tests read them afterwards beside the exit code.
 */
#include "app/PlayThroughs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for Game: plays back scripted outcomes and logs its life.
struct ScriptedPlayThrough {
    static std::vector<Outcome> script;
    static std::vector<std::string> log;
    static int alive;

    ScriptedPlayThrough() {
        // An overlap of two lives gets a text of its own, so comparing the whole log catches it.
        log.push_back(alive == 0 ? "made" : "made while another lives");
        ++alive;
    }
    ~ScriptedPlayThrough() {
        log.push_back("destroyed");
        --alive;
    }
    Outcome run() {
        // The count is shared by all instances, so the script goes on from one play-through to the
        // next; at() throws if the script is run past its end.
        const Outcome next = script.at(runs++);
        log.push_back(next == Outcome::Restart ? "again" : "end");
        return next;
    }

    static std::size_t runs;
};

std::vector<Outcome> ScriptedPlayThrough::script;
std::vector<std::string> ScriptedPlayThrough::log;
int ScriptedPlayThrough::alive = 0;
std::size_t ScriptedPlayThrough::runs = 0;

int play(std::vector<Outcome> script) {
    ScriptedPlayThrough::script = std::move(script);
    ScriptedPlayThrough::log.clear();
    // alive is not reset here: it is back at zero only when each instance made was also destroyed.
    ScriptedPlayThrough::runs = 0;
    return runPlayThroughs<ScriptedPlayThrough>();
}

TEST(PlayThroughs, EachRestartDestroysTheOldPlayThroughBeforeMakingTheNext) {
    EXPECT_EQ(play({Outcome::Restart, Outcome::Restart, Outcome::Quit}), 0);
    const std::vector<std::string> expected{"made",      "again", "destroyed", "made",     "again",
                                            "destroyed", "made",  "end",       "destroyed"};
    EXPECT_EQ(ScriptedPlayThrough::log, expected);
    EXPECT_EQ(ScriptedPlayThrough::alive, 0);
}

TEST(PlayThroughs, APlayThroughThatCannotBeSetUpEndsTheProgramWithExitCodeOne) {
    EXPECT_EQ(play({Outcome::SetupFailed}), 1);
    EXPECT_EQ(play({Outcome::Restart, Outcome::SetupFailed}), 1);
    EXPECT_EQ(ScriptedPlayThrough::runs, 2u);
}

} // namespace
