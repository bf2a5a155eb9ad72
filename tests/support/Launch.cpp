/*
 * Starts programs by fork and exec, and ends them again. launch() lays out environment, arguments
 * and paths in memory first, and the child then only points at them. A child that cannot enter its
 * folder or open its output files exits with 126, and one whose program cannot be run with 127, so
 * callers see these failures as exit codes and not as a failed launch.
 */
#include "support/Launch.hpp"

#include "support/Waiting.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {
std::vector<std::string> environmentFor(const ChildProgram& program) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        // Named variables are skipped here and added below if they have a value, so a changed one
        // does not appear twice.
        if (program.environment.count(entry.substr(0, entry.find('='))) == 0) {
            variables.push_back(entry);
        }
    }
    for (const auto& [name, value] : program.environment) {
        if (value) {
            variables.push_back(name + "=" + *value);
        }
    }
    return variables;
}

// The pointers borrow the strings' memory: the vector must outlive them unchanged. exec finds the
// end of the list by the null.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& string : strings) {
        pointers.push_back(string.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

pid_t launch(const ChildProgram& program) {
    std::vector<std::string> variables = environmentFor(program);
    std::vector<std::string> arguments = program.arguments;
    const std::vector<char*> envp = pointersTo(variables);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::string output = program.outputFile.empty() ? "/dev/null" : program.outputFile;
    const std::string errors = program.errorFile.empty() ? "/dev/null" : program.errorFile;
    const char* folder =
        program.workingDirectory.empty() ? nullptr : program.workingDirectory.c_str();

    const pid_t child = fork();
    if (child == 0) {
        // A fork clears this setting but an exec keeps it, so the child asks for it itself.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (program.ownGroup) {
            setpgid(0, 0);
        }
        // Comes before the files are opened, so relative output paths are taken from the new
        // folder.
        if (folder && chdir(folder) != 0) {
            _exit(126);
        }
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) {
            _exit(126);
        }
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != program.keepOpen) {
                close(fd);
            }
        }
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when the exec failed. _exit skips the exit handlers and stream buffers
        // copied from the test process.
        _exit(127);
    }
    if (child > 0 && program.ownGroup) {
        setpgid(child, child); // also here, so the group exists whichever side runs first
    }
    return child;
}

std::optional<int> waitForLaunched(pid_t child, double seconds) {
    return waitForChild(child, seconds);
}

void stopLaunched(pid_t child) {
    // kill() takes 0 as the caller's own group and -1 as every process it may signal.
    if (child <= 0) {
        return;
    }
    const bool group = getpgid(child) == child;
    kill(group ? -child : child, SIGTERM);
    if (!waitForLaunched(child, 5.0)) {
        kill(group ? -child : child, SIGKILL);
        waitForLaunched(child, 5.0);
    }
}
