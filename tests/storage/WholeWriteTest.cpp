// A whole write: every byte, however the system splits it, and a failure named for what it was.
#include "storage/WholeWrite.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the stand-in for the system's write answers, call after call; what it was handed.
struct Answer {
    ssize_t taken; // bytes taken; -1 a failure
    int error;     // errno with a failure
};
std::vector<Answer> answers;
std::size_t calls = 0;
std::string received;

ssize_t standIn(int, const void* data, std::size_t size) {
    const Answer answer = calls < answers.size() ? answers[calls] : Answer{-1, EIO};
    ++calls;
    if (answer.taken < 0) {
        errno = answer.error;
        return -1;
    }
    const std::size_t taken = std::min(size, static_cast<std::size_t>(answer.taken));
    received.append(static_cast<const char*>(data), taken);
    // A write that takes nothing leaves errno as it found it: say, from an earlier failure.
    errno = EACCES;
    return static_cast<ssize_t>(taken);
}

TEST(WholeWrite, EveryByteGoesHoweverTheSystemSplitsItAndAFailureIsNamedForWhatItWas) {
    const std::string text = "0123456789";
    const struct {
        const char* what;
        std::vector<Answer> answers;
        std::optional<std::string> problem;
        std::string received;
    } cases[] = {
        {"at once", {{10, 0}}, std::nullopt, text},
        {"in three parts", {{3, 0}, {3, 0}, {4, 0}}, std::nullopt, text},
        {"interrupted, then taken", {{-1, EINTR}, {10, 0}}, std::nullopt, text},
        {"the disk full halfway",
         {{5, 0}, {-1, ENOSPC}},
         std::string(std::strerror(ENOSPC)),
         "01234"},
        {"nothing taken", {{4, 0}, {0, 0}}, std::string("the system took none of it"), "0123"},
    };
    for (const auto& c : cases) {
        answers = c.answers;
        calls = 0;
        received.clear();
        EXPECT_EQ(writeWhole(3, text.data(), text.size(), standIn), c.problem) << c.what;
        EXPECT_EQ(received, c.received) << c.what;
    }
}

TEST(WholeWrite, AFullDeviceIsNamed) {
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string text(100, 'x');
    EXPECT_EQ(writeWhole(fd, text.data(), text.size()), std::string(std::strerror(ENOSPC)));
    ::close(fd);
}

} // namespace
