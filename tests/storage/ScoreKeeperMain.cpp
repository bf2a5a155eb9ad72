// A stand-in for a game ending again and again: keeps the scores from first to last, one by one,
// through the game's own code. The tests kill it at random moments and run two at once.
//   score_keeper FIRST LAST
#include "storage/BestScore.hpp"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: score_keeper FIRST LAST\n";
        return 2;
    }
    const long first = std::atol(argv[1]), last = std::atol(argv[2]);
    for (long score = first; score <= last; ++score) {
        keepScore(static_cast<std::int32_t>(score), std::cerr);
    }
    return 0;
}
