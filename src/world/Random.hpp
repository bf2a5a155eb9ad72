#pragma once

#include <array>
#include <cstdint>

// The play-through's one source of chance, seeded once: the numbers the C library's rand() gives
// for that seed on glibc (an additive feedback generator over 31 words), kept inside the world so
// that a seed plays the same field whatever else in the process draws numbers, and two worlds
// never share a sequence.
class Random {
  public:
    static constexpr std::int32_t largest = 2147483647; // RAND_MAX on glibc

    explicit Random(std::uint32_t seed);

    // The next number, from 0 to largest.
    std::int32_t next();

    // Everything that decides the numbers still to come, for a digest of the world.
    template <typename Visit>
    void visitState(Visit&& visit) const {
        for (const std::uint32_t word : state) {
            visit(word);
        }
        visit(static_cast<std::uint32_t>(front));
        visit(static_cast<std::uint32_t>(rear));
    }

  private:
    static constexpr std::size_t degree = 31;
    static constexpr std::size_t separation = 3;

    std::array<std::uint32_t, degree> state{};
    std::size_t front = separation; // glibc's fptr
    std::size_t rear = 0;           // glibc's rptr
};
