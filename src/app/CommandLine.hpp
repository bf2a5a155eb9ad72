#pragma once

#include "world/GameSpeed.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the game.
struct CommandLine {
    enum class Action {
        Play,    // play, from seed when there is one
        Help,    // print the usage on the standard output, and quit
        Version, // print the version, and quit
        Refuse,  // a mistake: problem and the usage on the standard error, exit status 2
    };

    Action action = Action::Play;
    std::optional<std::uint32_t> seed; // --seed N: every play-through of the run from N
    std::optional<GameSpeed> speed;    // --speed NAME: every play-through of the run at it
    std::optional<std::string> replay; // --replay FILE: play the recording back
    bool check = false;                // --check: check the recording, with no window
    std::string problem;               // why it was refused
};

// Reads the arguments after the program's name, as GNU programs read theirs: --seed N or
// --seed=N, with N whole and from 0 to 4294967295; --replay FILE (or --replay=FILE), and --check
// with it; --help (or -h) and --version, which win over anything else that is right; and "--" to
// end the options. Anything else is refused, and so are --seed with --replay (a recording has its
// own) and --check without it.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage, for --help and for a refused command line.
std::string usageText();

// The line --version prints.
std::string versionText();
