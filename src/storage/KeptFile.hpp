#pragma once

#include <optional>
#include <string>

// A small text file the game keeps between runs, read strictly and replaced atomically: a reader,
// or a game killed at any moment, finds the old content or the new, never a torn file. Writers of
// one file take turns under an advisory lock.

struct KeptFileText {
    std::optional<std::string> text; // the content, when there is a readable regular file
    std::string problem;             // why the file at the path was refused; empty when it was not
};

// Reads the file at path without blocking on what may lie there: nothing there is no problem; a
// folder, a FIFO or a device, an unreadable file or one larger than maxBytes is refused.
KeptFileText readKeptFile(const std::string& path, std::size_t maxBytes);

// Holds the advisory lock of one kept file (name.lock beside it) for the lifetime of the object.
class KeptFileLock {
  public:
    // Creates the folder if need be, then waits up to seconds for the lock.
    KeptFileLock(const std::string& folder, const std::string& name, double seconds = 2.0);
    KeptFileLock(const KeptFileLock&) = delete;
    KeptFileLock& operator=(const KeptFileLock&) = delete;
    ~KeptFileLock();

    bool held() const { return fd >= 0; }
    const std::string& problem() const { return why; } // why it is not held

  private:
    int fd = -1;
    std::string why;
};

// Replaces folder/name with text: written to name.tmp beside it, flushed to the disk, renamed over
// the old file, and the folder flushed too. An empty folder or a FIFO at the path is replaced;
// anything else that is not a regular file is left alone. Call with the lock held. Returns the
// problem, or nothing when the file now holds text.
std::optional<std::string> replaceKeptFile(const std::string& folder, const std::string& name,
                                           const std::string& text);
