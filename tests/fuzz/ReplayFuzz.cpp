// libFuzzer target for the recording reader and the check: any bytes, as a file, must give one of
// the three answers in one line, never read past the file's end, and never crash; the build's
// sanitizers stop the run at anything undefined on the way.
#include "replay/Check.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "replay_fuzz: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A file of exactly these bytes, in memory: the reader looks at it as it looks at any file.
    static const int file = memfd_create("recording", 0);
    check(file >= 0, "no memory file");
    check(ftruncate(file, 0) == 0 && pwrite(file, data, size, 0) == static_cast<ssize_t>(size),
          "cannot write the memory file");
    const CheckOutcome outcome =
        checkRecording("/proc/self/fd/" + std::to_string(file), "the recording");
    check(outcome.status >= 0 && outcome.status <= 2, "an answer that is none of the three");
    check(outcome.line.find('\n') == std::string::npos, "more than one line");
    check(!outcome.line.empty(), "no line");
    return 0;
}
