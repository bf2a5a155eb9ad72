#pragma once

// Shell commands run by the tests: the one way a test runs a program and reads what it said.
#include <string>

// The output of a shell command, trimmed of its trailing newlines and spaces.
std::string commandOutput(const std::string& command);

// What a command run to its end said, and how it ended.
struct Ran {
    int status; // its exit status (128 and a signal's number when one ended it), -1 past its bound
    std::string output; // its standard output
    std::string errors; // its standard error, or nothing when kept with the output
};

// How a run keeps its standard error: apart, or in the output, in the order both were written.
enum class Errors { Apart, WithOutput };

// Runs a shell command, ended (TERM, then KILL 5 s on) once it has run for boundSeconds.
Ran runCommand(const std::string& command, int boundSeconds, Errors errors = Errors::Apart);
