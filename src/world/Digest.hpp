#pragma once

#include <cstdint>

class World;

// A fingerprint of everything in the world that decides what happens next: two worlds with the
// same digest play on alike, and a world that has strayed from another differs from it here. The
// same on every machine and build for the same world (numbers are taken bit for bit).
std::uint64_t digestOf(const World& world);
