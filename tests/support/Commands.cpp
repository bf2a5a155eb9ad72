/*
 * Runs shell commands in two ways: commandOutput reads a pipe to its end and drops the exit
 * status, while runCommand runs under timeout, sends what is said to scratch files and reads them
 * back afterwards.
 */
#include "support/Commands.hpp"

#include "support/Files.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

std::string commandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
            output += buffer.data();
        }
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) {
        output.pop_back();
    }
    return output;
}

Ran runCommand(const std::string& command, int boundSeconds, Errors errors) {
    const ScratchFile output("ran-out"), errorOutput("ran-err");
    // The command in a shell of its own, so that the bound covers all of it: a list, a cd.
    std::string quoted;
    // A single quote cannot be escaped inside single quotes, so each one closes the string, adds
    // an escaped quote and opens it again: it's becomes it'\''s.
    for (const char c : command) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    const std::string redirection = errors == Errors::Apart
                                        ? " > '" + output.path + "' 2> '" + errorOutput.path + "'"
                                        : " > '" + output.path + "' 2>&1";
    const int status = std::system(
        ("timeout -k 5 " + std::to_string(boundSeconds) + " sh -c '" + quoted + "'" + redirection)
            .c_str());
    // timeout exits with 124 when the bound ran out and 137 when it took KILL; both are reported
    // as -1.
    const bool ended =
        WIFEXITED(status) && WEXITSTATUS(status) != 124 && WEXITSTATUS(status) != 137;
    return {ended ? WEXITSTATUS(status) : -1, readFile(output.path),
            errors == Errors::Apart ? readFile(errorOutput.path) : std::string()};
}
