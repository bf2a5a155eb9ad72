#include "world/Random.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The world's numbers are those the C library gives for the same seed, so a seed plays the field
// it always played; and they are its own, so nothing else that draws numbers disturbs them.
TEST(Random, GivesTheCLibrarysNumbersForEverySeed) {
    for (const std::uint32_t seed :
         {0u, 1u, 2u, 42u, 20261217u, 1797000000u, 2147483647u, 2147483648u, 4294967295u}) {
        Random random(seed);
        std::srand(seed);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(random.next(), std::rand()) << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(Random, TwoGeneratorsOfOneSeedKeepTheirOwnSequences) {
    Random first(7), second(7);
    const std::int32_t a = first.next();
    for (int i = 0; i < 100; ++i) {
        first.next();
        std::rand();
    }
    EXPECT_EQ(second.next(), a);
}

} // namespace
