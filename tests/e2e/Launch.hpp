#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Starts a helper program for a test (a server, a recorder): arguments[0] found on PATH, with
// variables set (a value) or removed (no value) in its environment, its standard output sent to
// outputFile (or discarded when it is empty) and its errors discarded. The descriptor keepOpen
// stays open in it. It dies with the test process. Its process id, or -1.
pid_t launch(const std::vector<std::string>& arguments,
             const std::map<std::string, std::optional<std::string>>& environment,
             const std::string& outputFile = "", int keepOpen = -1);

// Ends a launched program with SIGTERM and waits for it.
void stopLaunched(pid_t child);
