#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A program a test starts: the game, a server, a window manager, a recorder.
struct ChildProgram {
    using Environment = std::map<std::string, std::optional<std::string>>;
    explicit ChildProgram(std::vector<std::string> arguments, Environment environment = {})
        : arguments(std::move(arguments)), environment(std::move(environment)) {}

    std::vector<std::string> arguments; // arguments[0] is looked for on PATH unless it has a '/'
    // Variables set (a value) or removed (no value); the rest of the test's environment stays.
    Environment environment;
    std::string workingDirectory; // empty: the test's own
    std::string outputFile;       // its standard output; empty: discarded
    std::string errorFile;        // its standard error; empty: discarded
    int keepOpen = -1;            // a descriptor of the test's that stays open in it
    // It leads a process group of its own, so that stopLaunched ends what it starts as well
    // (dbus-run-session's bus and mutter, mutter's Xwayland).
    bool ownGroup = false;
};

// Starts the program. It dies with the test process, whatever ends that. Its process id, or -1.
// Everything the child needs is made before the fork: the test process has threads, so the child
// makes only async-signal-safe calls until it execs.
pid_t launch(const ChildProgram& program);

// Waits up to seconds for a launched program to end; its wait status, or nothing if it still runs.
std::optional<int> waitForLaunched(pid_t child, double seconds);

// Ends a launched program (its whole group, if it leads one) with SIGTERM, and waits for it: a
// few seconds, then SIGKILL, which nothing ignores.
void stopLaunched(pid_t child);
