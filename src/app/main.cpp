#include "app/Game.hpp"
#include "app/PlayThroughs.hpp"

int main() {
    return runPlayThroughs<Game>();
}
