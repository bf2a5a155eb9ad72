#pragma once
#include <string>

// The output of a shell command, trimmed of its trailing newlines and spaces.
std::string commandOutput(const std::string& command);
