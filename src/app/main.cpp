#include "app/AllocatorTuning.hpp"
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/PlayThroughs.hpp"
#include "replay/Check.hpp"
#include "replay/Recording.hpp"

#include <cstdlib>
#include <iostream>

namespace {
// A file named on the command line, as the player named it: the launcher starts the game in its
// data folder, and says in ZYMORA_CALLER_DIR where it was started from.
std::string fromTheCallersFolder(const std::string& path) {
    const char* caller = std::getenv("ZYMORA_CALLER_DIR");
    if (path.empty() || path[0] == '/' || !caller || caller[0] != '/') {
        return path;
    }
    return std::string(caller) + "/" + path;
}

int playRecording(const std::string& named, bool check) {
    const std::string path = fromTheCallersFolder(named);
    if (check) {
        const CheckOutcome outcome = checkRecording(path, named);
        (outcome.status == 2 ? std::cerr : std::cout) << outcome.line << '\n';
        return outcome.status;
    }
    // Nothing starts for a file that is no recording.
    const RecordingReader recording(path);
    if (!recording.ok()) {
        std::cerr << "zymora: " << named << ' ' << recording.problem() << '\n';
        return 2;
    }
    keepLargeBlocksInTheHeap();
    const int status = runPlayThroughs<Game>(PlayThroughOptions{std::nullopt, path, std::nullopt});
    return status;
}
} // namespace

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine({argv + (argc > 0 ? 1 : 0), argv + argc});
    switch (line.action) {
    case CommandLine::Action::Help:
        std::cout << usageText();
        return 0;
    case CommandLine::Action::Version:
        std::cout << versionText();
        return 0;
    case CommandLine::Action::Refuse:
        std::cerr << "zymora: " << line.problem << '\n' << usageText();
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    if (line.replay) {
        return playRecording(*line.replay, line.check);
    }
    keepLargeBlocksInTheHeap();
    return runPlayThroughs<Game>(PlayThroughOptions{line.seed, std::nullopt, line.speed});
}
