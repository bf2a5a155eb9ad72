/*
 * Runs a program as a child process, its stderr kept in a file, and follows it to its end.
 * running() polls without blocking, and the poll that finds the child ended reaps it and keeps its
 * status and CPU time. waitForExit() and the destructor go through running(), whose ended flag
 * keeps a reaped pid from being used again.
 */
#include "GameProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

GameProcess::GameProcess(const std::string& binary, const std::string& workingDirectory,
                         const std::string& stderrFile,
                         const std::map<std::string, std::optional<std::string>>& environment) {
    child = fork();
    if (child == 0) {
        // A test that dies on the way (an abort, a crash) takes its game with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The paths below are resolved after this, so a relative stderrFile or binary is taken
        // from workingDirectory.
        if (chdir(workingDirectory.c_str()) != 0) {
            _exit(126);
        }
        const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out = open("/dev/null", O_WRONLY);
        if (err < 0 || out < 0) {
            _exit(126);
        }
        dup2(err, STDERR_FILENO);
        dup2(out, STDOUT_FILENO);
        // The game opens a GL context, and Mesa leaks a few bytes at unload: a sanitizer build
        // of the game would otherwise fail every run at exit.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
        // Applied after the default above, so an ASAN_OPTIONS entry here wins; an empty optional
        // removes an inherited variable.
        for (const auto& [name, value] : environment) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    // A failed fork leaves child at -1, and kill(-1) would reach every process the test may
    // signal.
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
    // Time run out and death by a signal both give nullopt; a failed setup gives 126, a failed
    // exec 127.
    if (!ended || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
