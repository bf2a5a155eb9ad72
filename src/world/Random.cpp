#include "world/Random.hpp"

Random::Random(std::uint32_t seed) {
    if (seed == 0) {
        seed = 1; // glibc's own rule: a seed of 0 plays as 1
    }
    // state[i] = 16807 * state[i - 1] % (2^31 - 1), worked in pieces that cannot overflow,
    // starting from the seed taken as glibc takes it, a signed 32-bit word.
    std::int32_t word = static_cast<std::int32_t>(seed);
    state[0] = static_cast<std::uint32_t>(word);
    for (std::size_t i = 1; i < degree; ++i) {
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        std::int64_t next = 16807 * lo - 2836 * hi;
        if (next < 0) {
            next += 2147483647;
        }
        word = static_cast<std::int32_t>(next);
        state[i] = static_cast<std::uint32_t>(word);
    }
    // The first ten rounds are thrown away, as srandom does.
    for (std::size_t i = 0; i < 10 * degree; ++i) {
        next();
    }
}

std::int32_t Random::next() {
    const std::uint32_t value = state[front] += state[rear];
    if (++front == degree) {
        front = 0;
        ++rear;
    } else if (++rear == degree) {
        rear = 0;
    }
    return static_cast<std::int32_t>(value >> 1); // the lowest bit is the least random
}
