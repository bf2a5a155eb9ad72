#pragma once

// Files of a test's own: read whole, and scratch files and folders that go when the test ends.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The whole content of the file, or "" when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes text as the whole content of the file; whether it could.
inline bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// A path of this test process's own in the temporary folder.
inline std::string scratchPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("zymora-test-" + std::to_string(getpid()) + "-" + name))
        .string();
}

// Puts at path, in place of whatever was there, what a kept file's test lays there: nothing (null),
// an empty folder ("/"), a FIFO ("|"), 4 KiB more than any kept file holds ("*"), or a file
// holding the text. Whether it could.
inline bool layAt(const std::string& path, const char* what) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    const std::string text = what ? what : "";
    if (!what) {
        return true;
    }
    if (text == "/") {
        return std::filesystem::create_directory(path, ignored);
    }
    if (text == "|") {
        return mkfifo(path.c_str(), 0600) == 0;
    }
    std::ofstream file(path, std::ios::binary);
    file << (text == "*" ? std::string(4096, 's') : text);
    return static_cast<bool>(file);
}

// A file in the temporary folder that goes when the test ends, passed or failed.
struct ScratchFile {
    explicit ScratchFile(const std::string& name) : path(scratchPath(name)) {}
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { std::remove(path.c_str()); }

    const std::string path;
};

// A folder in the temporary folder that goes, with all it holds, when the test ends.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name) : path(scratchPath(name)) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::string path;
};
