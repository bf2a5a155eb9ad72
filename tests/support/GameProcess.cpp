/*
 * Starts the game through launch() and follows that one child until it is reaped. running()
 * collects the child's end with wait4 and stores its status and CPU time; waitForExit() polls
 * running(), and the destructor kills the child and then waits the same way. The two waits on CPU
 * use read /proc instead and leave the stored state alone.
 */
#include "support/GameProcess.hpp"

#include "support/Waiting.hpp"

#include "support/Launch.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

GameProcess::GameProcess(const std::string& binary, const std::string& workingDirectory,
                         const std::string& stderrFile,
                         const std::map<std::string, std::optional<std::string>>& environment,
                         const std::vector<std::string>& arguments) {
    std::vector<std::string> command{binary};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProgram game(command, environment);
    game.workingDirectory = workingDirectory;
    game.errorFile = stderrFile;
    // The game opens a GL context, and Mesa leaks a few bytes at unload: a sanitizer build of the
    // game would otherwise fail every run at exit.
    if (!std::getenv("ASAN_OPTIONS") && game.environment.count("ASAN_OPTIONS") == 0) {
        // Set only when neither the test's environment nor the caller's map names the variable. An
        // entry without a value counts as naming it, so a caller can still have it removed.
        game.environment["ASAN_OPTIONS"] = "detect_leaks=0";
    }
    child = launch(game);
}

GameProcess::~GameProcess() {
    // Once the child is reaped its number may pass to another process, so an ended child must not
    // be signalled.
    if (child > 0 && !ended) {
        kill(child, SIGKILL);
        waitForExit(exitBoundSeconds);
    }
}

bool GameProcess::running() {
    if (ended || child <= 0) {
        return false;
    }
    rusage usage{};
    // WNOHANG makes this return 0 while the child runs. The status can be collected once, hence
    // the ended flag that keeps later calls from asking again.
    const pid_t done = wait4(child, &status, WNOHANG, &usage);
    if (done == child) {
        ended = true;
        cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return !ended;
}

namespace {
// User plus system CPU seconds the process has used so far, from /proc; -1 when it is gone.
double cpuSecondsSoFar(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return -1;
    }
    // After the command's name in parentheses, which may hold spaces: utime and stime are the
    // 12th and 13th fields.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12) {
            ticks += std::stol(field);
        }
    }
    // The fields count clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
} // namespace

bool GameProcess::waitUntilResting(double seconds) {
    constexpr double spanSeconds = 0.5, restingShare = 0.1;
    double before = cpuSecondsSoFar(child);
    sf::Clock span;
    return waitUntil(
        "the game to rest", seconds,
        [&] {
            if (span.getElapsedTime().asSeconds() < spanSeconds) {
                return false;
            }
            const double now = cpuSecondsSoFar(child);
            // A vanished process reads as -1, which without these checks would look like a fall in
            // CPU use and pass for rest. A span of 0.5 s must use less than 0.05 s.
            const bool resting = before >= 0 && now >= 0 &&
                                 now - before < span.getElapsedTime().asSeconds() * restingShare;
            // A busy span is dropped and the next measured afresh, so earlier load does not count
            // against a game that has since come to rest.
            before = now;
            span.restart();
            return resting;
        },
        sf::milliseconds(50));
}

bool GameProcess::waitUntilRanOn(double atLeast, double cpuSeconds, double seconds) {
    const double before = cpuSecondsSoFar(child);
    const sf::Clock since;
    // Both conditions must hold: from 3.0 s of CPU, with atLeast 2 and cpuSeconds 0.5, it takes 2
    // s on the clock and a total of 3.5 s.
    return before >= 0 && waitUntil("the game to run on", seconds, [&] {
               return since.getElapsedTime().asSeconds() >= atLeast &&
                      cpuSecondsSoFar(child) >= before + cpuSeconds;
           });
}

std::optional<int> GameProcess::waitForExit(double seconds) {
    static_cast<void>(waitUntil("the game to end", seconds, [&] { return !running(); }));
    // Before the child is reaped status is still 0, which would read as a normal exit with code 0,
    // so ended is checked first.
    if (!ended || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}
