#pragma once

#include <string>

// What a check of a recording found: its exit status and its one line.
struct CheckOutcome {
    int status;       // 0 the world is the recording's, 1 it differs, 2 not a recording read here
    std::string line; // for 0 and 1 the world as the check left it; for 2 what is wrong
};

// Steps the recording at path with no window, as fast as it can, from its seed and shapes
// through its frames, and compares the world with every second's digest and with its end. A
// recording cut off by a crash, between two records, is checked up to its last second. name is
// what the line calls the file.
CheckOutcome checkRecording(const std::string& path, const std::string& name);
