#include "app/PlayThroughs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for Game: plays back scripted outcomes and logs its life.
struct ScriptedPlayThrough {
    struct Outcome {
        bool again;
        bool assetsMissing;
    };
    static std::vector<Outcome> script;
    static std::vector<std::string> log;
    static int alive;

    ScriptedPlayThrough() {
        log.push_back(alive == 0 ? "made" : "made while another lives");
        ++alive;
    }
    ~ScriptedPlayThrough() {
        log.push_back("destroyed");
        --alive;
    }
    bool run() {
        const Outcome next = script.at(runs++);
        assetsMissing = next.assetsMissing;
        log.push_back(next.again ? "again" : "end");
        return next.again;
    }

    bool assetsMissing = false;
    static std::size_t runs;
};

std::vector<ScriptedPlayThrough::Outcome> ScriptedPlayThrough::script;
std::vector<std::string> ScriptedPlayThrough::log;
int ScriptedPlayThrough::alive = 0;
std::size_t ScriptedPlayThrough::runs = 0;

int play(std::vector<ScriptedPlayThrough::Outcome> script) {
    ScriptedPlayThrough::script = std::move(script);
    ScriptedPlayThrough::log.clear();
    ScriptedPlayThrough::runs = 0;
    return runPlayThroughs<ScriptedPlayThrough>();
}

TEST(PlayThroughs, EachRestartDestroysTheOldPlayThroughBeforeMakingTheNext) {
    EXPECT_EQ(play({{true, false}, {true, false}, {false, false}}), 0);
    const std::vector<std::string> expected{"made",      "again", "destroyed", "made",     "again",
                                            "destroyed", "made",  "end",       "destroyed"};
    EXPECT_EQ(ScriptedPlayThrough::log, expected);
    EXPECT_EQ(ScriptedPlayThrough::alive, 0);
}

TEST(PlayThroughs, MissingAssetsEndTheProgramWithExitCodeOne) {
    EXPECT_EQ(play({{false, true}}), 1);
    EXPECT_EQ(play({{true, false}, {false, true}}), 1);
    EXPECT_EQ(ScriptedPlayThrough::runs, 2u);
}

} // namespace
