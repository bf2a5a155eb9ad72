#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>

// Writes all size bytes of data to fd, a part at a time if the system takes less, through write
// (the system's, or a stand-in that fails as a test asks). What went wrong, in words, or nothing:
// a write that takes nothing says so, not whatever an earlier call left in errno.
using WriteCall = ssize_t (*)(int, const void*, std::size_t);
std::optional<std::string> writeWhole(int fd, const char* data, std::size_t size,
                                      WriteCall write = ::write);
