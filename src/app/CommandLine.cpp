/*
 * Turns the program's arguments into a CommandLine, or into a refusal with a message saying why.
 * parseCommandLine reads from left to right and returns at the first argument it can't accept;
 * only when all are read does it judge how the options go together. Nothing is printed or opened
 * here: the usage and version texts are returned as strings.
 */
#include "app/CommandLine.hpp"

#include <limits>

namespace {
// N of --seed: decimal digits only, no sign, no blank, and within 32 bits.
std::optional<std::uint32_t> parseSeed(const std::string& text) {
    // The largest 32-bit number, 4294967295, has ten digits. Stopping longer texts here keeps the
    // 64-bit sum below from overflowing, and also refuses eleven digits that are mere leading
    // zeros.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Ten digits can still be too many: 4294967296 gets this far and is refused here, before the
    // cast would wrap it to 0.
    if (value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Starts from a fresh CommandLine, so options read before the problem are dropped.
CommandLine refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
}
} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool help = false, version = false, optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The program takes no operands, so a lone "-" and whatever follows "--" are refused. The
        // empty test must come before argument[0] is compared.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            return refused("unexpected argument '" + argument + "'");
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--check") {
            line.check = true;
        } else if (argument == "--replay" || argument.rfind("--replay=", 0) == 0) {
            const bool joined = argument != "--replay";
            if (!joined && i + 1 == arguments.size()) {
                return refused("option '--replay' needs a file");
            }
            // The joined form drops the nine characters of "--replay=". The other form takes the
            // next argument whatever it looks like and steps i past it, so "--replay --check"
            // names a file called "--check".
            line.replay = joined ? argument.substr(9) : arguments[++i];
            if (line.replay->empty()) {
                return refused("option '--replay' needs a file");
            }
        } else if (argument == "--speed" || argument.rfind("--speed=", 0) == 0) {
            const bool joined = argument != "--speed";
            if (!joined && i + 1 == arguments.size()) {
                return refused("option '--speed' needs a speed: normal, relaxed or gentle");
            }
            const std::string name = joined ? argument.substr(8) : arguments[++i];
            // A repeated option overwrites the earlier one, so "--speed gentle --speed normal"
            // plays at normal.
            line.speed = speedNamed(name);
            if (!line.speed) {
                return refused("'" + name + "' is not a speed: normal, relaxed or gentle");
            }
        } else if (argument == "--seed" || argument.rfind("--seed=", 0) == 0) {
            const bool joined = argument != "--seed";
            if (!joined && i + 1 == arguments.size()) {
                return refused("option '--seed' needs a number");
            }
            const std::string number = joined ? argument.substr(7) : arguments[++i];
            line.seed = parseSeed(number);
            if (!line.seed) {
                return refused("'" + number + "' is not a seed: a whole number from 0 to " +
                               std::to_string(std::numeric_limits<std::uint32_t>::max()));
            }
        } else {
            return refused("unrecognised option '" + argument + "'");
        }
    }
    // Help wins over version, and both skip the checks on combinations: "--help --check" shows the
    // help. An unrecognised option is refused even beside "--help", since the loop has already
    // returned.
    if (help) {
        line.action = CommandLine::Action::Help;
    } else if (version) {
        // The tests below ask whether an option was given, not what it holds, so "--seed 0" beside
        // a recording is refused like any other seed.
        line.action = CommandLine::Action::Version;
    } else if (line.seed && line.replay) {
        return refused("a recording plays from its own seed: '--seed' goes without '--replay'");
    } else if (line.speed && line.replay) {
        return refused("a recording plays at its own speed: '--speed' goes without '--replay'");
    } else if (line.check && !line.replay) {
        return refused("option '--check' checks a recording: give it one with '--replay FILE'");
    }
    return line;
}

// The seed limit and the speed names are written out by hand here and must follow parseSeed and
// speedNamed if those change.
std::string usageText() {
    return "Usage: zymora [OPTION]...\n"
           "Zymora, a real-time game about a colony of living cells, played with the mouse.\n"
           "Every play-through is recorded in $XDG_STATE_HOME/zymora/replays.\n"
           "\n"
           "  --seed N          play every play-through of this run from seed N, a whole\n"
           "                    number from 0 to 4294967295: the same field each time, to\n"
           "                    practise on or to share; without it each play-through is\n"
           "                    seeded from the clock\n"
           "  --speed NAME      play this run at the speed NAME: normal (as ever), relaxed\n"
           "                    (three quarters) or gentle (one half); the speed button's\n"
           "                    kept choice stays as it is\n"
           "  --replay FILE     play the recording FILE back in the window, as it was played\n"
           "  --replay FILE --check\n"
           "                    step the recording with no window, as fast as it can, and\n"
           "                    say whether the game still plays it as it was played: exit\n"
           "                    status 0 if so, 1 if not, 2 if FILE is no recording it reads\n"
           "  -h, --help        show this help and quit\n"
           "  --version         show the version and quit\n";
}

std::string versionText() {
    return std::string("zymora ") + ZYMORA_VERSION + "\n";
}
