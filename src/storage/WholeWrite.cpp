/*
 * Loops over partial writes until the whole buffer is out; a size of 0 succeeds without a single
 * call.
 */
#include "storage/WholeWrite.hpp"

#include <cerrno>
#include <cstring>

std::optional<std::string> writeWhole(int fd, const char* data, std::size_t size, WriteCall write) {
    for (std::size_t done = 0; done < size;) {
        errno = 0;
        const ssize_t written = write(fd, data + done, size - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return std::string(std::strerror(errno));
        }
        if (written == 0) {
            return std::string("the system took none of it");
        }
        // If 4 of 10 bytes were taken, the next call offers the 6 from data + 4.
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}
