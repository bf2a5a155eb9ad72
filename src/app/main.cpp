#include "app/AllocatorTuning.hpp"
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/PlayThroughs.hpp"

#include <iostream>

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
    keepLargeBlocksInTheHeap();
    return runPlayThroughs<Game>(line.seed);
}
