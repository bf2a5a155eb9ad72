#include "support/GameProcess.hpp"

#include "support/Launch.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

GameProcess::GameProcess(const std::string& binary, const std::string& workingDirectory,
                         const std::string& stderrFile,
                         const std::map<std::string, std::optional<std::string>>& environment) {
    ChildProgram game({binary}, environment);
    game.workingDirectory = workingDirectory;
    game.errorFile = stderrFile;
    // The game opens a GL context, and Mesa leaks a few bytes at unload: a sanitizer build of the
    // game would otherwise fail every run at exit.
    if (!std::getenv("ASAN_OPTIONS") && game.environment.count("ASAN_OPTIONS") == 0) {
        game.environment["ASAN_OPTIONS"] = "detect_leaks=0";
    }
    child = launch(game);
}

GameProcess::~GameProcess() {
    if (child > 0 && !ended) {
        kill(child, SIGKILL);
        waitForExit(5);
    }
}

bool GameProcess::running() {
    if (ended || child <= 0) {
        return false;
    }
    rusage usage{};
    const pid_t done = wait4(child, &status, WNOHANG, &usage);
    if (done == child) {
        ended = true;
        cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return !ended;
}

std::optional<int> GameProcess::waitForExit(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}
