/*
 * Runs parseCommandLine over a table of argument lists and checks the usage and version texts.
 * Each row gives a list with the action, values and problem text it must produce, and one loop
 * parses the row and compares the result member by member. Accepted rows pin the values read,
 * while refused rows pin only the action and the exact message. A change to the wording of a
 * refusal therefore has to be made here too.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// The rows also settle which rule wins when several apply: help beats version, an unknown option
// is refused even after --help, and after "--" even "--help" is a plain argument. An option that
// needs a value takes the next argument whatever it looks like, so "--replay --seed" names a
// recording called "--seed".
TEST(CommandLine, ReadsTheSeedTheHelpAndTheVersionAndRefusesTheRest) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        // Optional, so that a seed of 0 differs from no seed at all: "--seed 0" must give 0, an
        // empty list nullopt. 4294967295 is the largest that fits, and 4294967296 is refused
        // rather than wrapped to 0.
        std::optional<std::uint32_t> seed;
        const char* problem;
        // Rows are filled by position, and the defaults from here on let most of them stop at
        // problem. A row that sets speed must fill replay and check first; its {} for replay means
        // no recording, not an empty name.
        std::optional<std::string> replay = std::nullopt;
        bool check = false;
        std::optional<GameSpeed> speed = std::nullopt;
    } cases[] = {
        {{}, Action::Play, std::nullopt, ""},
        {{"--seed", "42"}, Action::Play, 42u, ""},
        {{"--seed=42"}, Action::Play, 42u, ""},
        {{"--seed", "0"}, Action::Play, 0u, ""},
        {{"--seed", "4294967295"}, Action::Play, 4294967295u, ""},
        {{"--seed", "1", "--seed", "2"}, Action::Play, 2u, ""}, // the last one counts
        {{"--seed", "42", "--"}, Action::Play, 42u, ""},
        {{"--help"}, Action::Help, std::nullopt, ""},
        {{"-h"}, Action::Help, std::nullopt, ""},
        {{"--version"}, Action::Version, std::nullopt, ""},
        {{"--seed", "7", "--help"}, Action::Help, 7u, ""},
        {{"--version", "--help"}, Action::Help, std::nullopt, ""},
        {{"--seed"}, Action::Refuse, std::nullopt, "option '--seed' needs a number"},
        {{"--seed", "4294967296"},
         Action::Refuse,
         std::nullopt,
         "'4294967296' is not a seed: a whole number from 0 to 4294967295"},
        {{"--seed", "-1"},
         Action::Refuse,
         std::nullopt,
         "'-1' is not a seed: a whole number from 0 to 4294967295"},
        {{"--seed", "12a"},
         Action::Refuse,
         std::nullopt,
         "'12a' is not a seed: a whole number from 0 to 4294967295"},
        {{"--seed", " 12"},
         Action::Refuse,
         std::nullopt,
         "' 12' is not a seed: a whole number from 0 to 4294967295"},
        {{"--seed="},
         Action::Refuse,
         std::nullopt,
         "'' is not a seed: a whole number from 0 to 4294967295"},
        {{"--seed", "99999999999999999999"},
         Action::Refuse,
         std::nullopt,
         "'99999999999999999999' is not a seed: a whole number from 0 to 4294967295"},
        {{"--sead", "4"}, Action::Refuse, std::nullopt, "unrecognised option '--sead'"},
        {{"-s"}, Action::Refuse, std::nullopt, "unrecognised option '-s'"},
        {{"--help", "--bogus"}, Action::Refuse, std::nullopt, "unrecognised option '--bogus'"},
        {{"42"}, Action::Refuse, std::nullopt, "unexpected argument '42'"},
        {{"--", "--help"}, Action::Refuse, std::nullopt, "unexpected argument '--help'"},
        {{"-"}, Action::Refuse, std::nullopt, "unexpected argument '-'"},
        {{"--replay", "a.replay"}, Action::Play, std::nullopt, "", "a.replay"},
        {{"--replay=a.replay", "--check"}, Action::Play, std::nullopt, "", "a.replay", true},
        {{"--check", "--replay", "--seed"}, Action::Play, std::nullopt, "", "--seed", true},
        {{"--replay"}, Action::Refuse, std::nullopt, "option '--replay' needs a file"},
        {{"--replay="}, Action::Refuse, std::nullopt, "option '--replay' needs a file"},
        {{"--check"},
         Action::Refuse,
         std::nullopt,
         "option '--check' checks a recording: give it one with '--replay FILE'"},
        {{"--seed", "4", "--replay", "a.replay"},
         Action::Refuse,
         std::nullopt,
         "a recording plays from its own seed: '--seed' goes without '--replay'"},
        {{"--replay", "a.replay", "b.replay"},
         Action::Refuse,
         std::nullopt,
         "unexpected argument 'b.replay'"},
        {{"--speed", "gentle"}, Action::Play, std::nullopt, "", {}, false, GameSpeed::Gentle},
        {{"--speed=relaxed", "--seed=3"}, Action::Play, 3u, "", {}, false, GameSpeed::Relaxed},
        {{"--speed", "normal"}, Action::Play, std::nullopt, "", {}, false, GameSpeed::Normal},
        {{"--speed", "fast"},
         Action::Refuse,
         std::nullopt,
         "'fast' is not a speed: normal, relaxed or gentle"},
        {{"--speed=Gentle"},
         Action::Refuse,
         std::nullopt,
         "'Gentle' is not a speed: normal, relaxed or gentle"},
        {{"--speed"},
         Action::Refuse,
         std::nullopt,
         "option '--speed' needs a speed: normal, relaxed or gentle"},
        {{"--speed", "gentle", "--replay", "a.replay"},
         Action::Refuse,
         std::nullopt,
         "a recording plays at its own speed: '--speed' goes without '--replay'"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) {
            // Brackets keep blanks and empty arguments visible in a failure: "--seed" with " 12"
            // shows as [--seed] [ 12].
            shown += " [" + argument + "]";
        }
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        // A refused row's values are only fillers, so they are not compared. Help and version rows
        // are: "--seed 7 --help" must still carry the 7.
        if (c.action != Action::Refuse) {
            EXPECT_EQ(line.seed, c.seed) << shown;
            EXPECT_EQ(line.replay, c.replay) << shown;
            EXPECT_EQ(line.check, c.check) << shown;
            EXPECT_EQ(line.speed, c.speed) << shown;
        }
        // Compared for accepted rows as well, which must leave no message behind.
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

TEST(CommandLine, TheUsageNamesEveryOptionAndTheVersionIsTheProjects) {
    const std::string usage = usageText();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the line.
    EXPECT_EQ(usage.rfind("Usage: zymora [OPTION]...\n", 0), 0u);
    for (const char* option :
         {"--seed N", "--speed NAME", "--replay FILE", "--check", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    // The literals join at compile time, so ZYMORA_VERSION has to be a quoted string.
    EXPECT_EQ(versionText(), "zymora " ZYMORA_VERSION "\n");
}

} // namespace
