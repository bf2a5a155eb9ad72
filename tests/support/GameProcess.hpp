#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The real game binary as a child process, started in a folder of the test's choosing with its
// stderr kept in a file. It dies with the test.

// How long a closed, failed or killed game may take to be gone. It ends at once, but the kernel may
// spend seconds tearing down a sanitizer build's reserved memory, and more on a loaded machine; a
// game that hangs still fails the test, just later.
constexpr double exitBoundSeconds = 30;

class GameProcess {
  public:
    // environment: variables to set (a value) or to remove (no value) for the child; arguments:
    // those after the binary's name.
    GameProcess(const std::string& binary, const std::string& workingDirectory,
                const std::string& stderrFile,
                const std::map<std::string, std::optional<std::string>>& environment = {},
                const std::vector<std::string>& arguments = {});
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess(); // kills a child that is still running

    pid_t pid() const { return child; }

    // Waits up to seconds for the child to end; its exit code, or nothing if it is still running
    // or was ended by a signal.
    std::optional<int> waitForExit(double seconds = exitBoundSeconds);
    bool running();

    // User plus system CPU seconds of the child, known once it has ended.
    double cpuSeconds() const { return cpu; }

    // Waits up to seconds until the running game rests, as it does while the world stands still
    // (paused, or in the guide): over half a second it uses less than a tenth of a core, where
    // playing it draws 60 frames a second. Whether it did.
    bool waitUntilResting(double seconds);

    // Waits up to seconds until at least atLeast seconds have passed and the running game has used
    // cpuSeconds of CPU since the call: a span over which the game ran on, where a clock's span
    // alone would pass a game that stalled. Whether it did.
    bool waitUntilRanOn(double atLeast, double cpuSeconds, double seconds);

  private:
    pid_t child = -1;
    bool ended = false;
    int status = 0;
    double cpu = 0;
};
