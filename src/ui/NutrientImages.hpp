#pragma once

#include "assets/GameAssets.hpp"
#include "world/NutrientKinds.hpp"

#include <array>
#include <cstddef>

// The image a nutrient of each kind shows as, in the order of NutrientKind.
constexpr std::array<const char*, nutrientKinds.size()> nutrientImages{key::glucose1, key::glucose2,
                                                                       key::glucose3, key::lipid1};

constexpr const char* imageOf(NutrientKind kind) {
    return nutrientImages[static_cast<std::size_t>(kind)];
}
