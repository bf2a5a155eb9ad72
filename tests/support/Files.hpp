#pragma once

// Files of a test's own: read whole, and scratch files and folders that go when the test ends.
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

// A path of this test process's own in the temporary folder.
inline std::string scratchPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("zymora-test-" + std::to_string(getpid()) + "-" + name))
        .string();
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
