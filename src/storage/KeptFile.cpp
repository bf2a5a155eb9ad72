#include "storage/KeptFile.hpp"

#include "storage/WholeWrite.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace {
std::string errorText(int error) {
    return std::strerror(error);
}

// Writes all of text to fd; false on any failure.
} // namespace

KeptFileText readKeptFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking: a FIFO put at the path after the check must not hang the game in open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) {
            return {};
        }
        return {std::nullopt, "cannot be read (" + errorText(errno) + ")"};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {std::nullopt, "not a regular file"};
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return {std::nullopt, "cannot be read (" + errorText(error) + ")"};
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > maxBytes) {
            ::close(fd);
            return {std::nullopt, "larger than " + std::to_string(maxBytes) + " bytes"};
        }
    }
    ::close(fd);
    return {text, ""};
}

KeptFileLock::KeptFileLock(const std::string& folder, const std::string& name, double seconds) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        why = "cannot make the folder (" + error.message() + ")";
        return;
    }
    const std::string path = folder + "/" + name + ".lock";
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "cannot open " + path + " (" + errorText(errno) + ")";
        return;
    }
    // Another game holds it only while it writes: wait a little, never for good.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why = "cannot lock " + path + " (" + errorText(errno) + ")";
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            why = "another game held " + path + " too long";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!why.empty()) {
        ::close(fd);
        fd = -1;
    }
}

KeptFileLock::~KeptFileLock() {
    if (fd >= 0) {
        ::close(fd); // releases the lock
    }
}

std::optional<std::string> replaceKeptFile(const std::string& folder, const std::string& name,
                                           const std::string& text) {
    const std::string path = folder + "/" + name;
    const std::string temporary = path + ".tmp";
    // O_NONBLOCK: a FIFO at the temporary path fails at once instead of waiting for a reader.
    const int fd = ::open(temporary.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return "cannot write " + temporary + " (" + errorText(errno) + ")";
    }
    std::optional<std::string> problem = writeWhole(fd, text.data(), text.size());
    if (!problem && ::fsync(fd) != 0) {
        problem = errorText(errno);
    }
    ::close(fd);
    if (problem) {
        ::unlink(temporary.c_str());
        return "cannot write " + temporary + " (" + *problem + ")";
    }
    // What stands in the way of the rename and holds nothing: an empty folder, a FIFO.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            ::rmdir(path.c_str());
        } else if (S_ISFIFO(status.st_mode)) {
            ::unlink(path.c_str());
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return "cannot replace " + path + " (" + errorText(error) + ")";
    }
    // The rename itself reaches the disk only with its folder.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}
