/*
 * Starts a program with its stdout in a file or discarded and its stderr discarded, and later ends
 * it. launch() builds the environment and argument arrays, forks and returns the pid, or -1 when
 * the fork fails; the caller keeps that pid for stopLaunched(), which ends the child and reaps it.
 */
#include "Launch.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

pid_t launch(const std::vector<std::string>& arguments,
             const std::map<std::string, std::optional<std::string>>& environment,
             const std::string& outputFile, int keepOpen) {
    // Everything the child needs is made before the fork: the test process has threads, and its
    // child may only make async-signal-safe calls until it execs.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        // A name in the map is dropped here and added below only if it has a value, so an override
        // replaces the inherited entry.
        if (environment.count(name) == 0) {
            variables.push_back(entry);
        }
    }
    for (const auto& [name, value] : environment) {
        if (value) {
            variables.push_back(name + "=" + *value);
        }
    }
    // These point into variables and args, which must not change from here to the exec.
    std::vector<char*> envp, argv;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = arguments;
    for (std::string& argument : args) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const std::string output = outputFile.empty() ? "/dev/null" : outputFile;

    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int quiet = open("/dev/null", O_WRONLY);
        if (out < 0 || quiet < 0) {
            _exit(126);
        }
        dup2(out, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepOpen) {
                close(fd);
            }
        }
        // The program is looked up on the test's own PATH, not the one in envp.
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

void stopLaunched(pid_t child) {
    // kill() with 0 or -1 would signal a whole process group or more.
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
}
