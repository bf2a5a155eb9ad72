#pragma once

#include "assets/Shapes.hpp"

#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

enum class NutrientKind { Glucose1, Glucose2, Glucose3, Lipid1 };

constexpr std::array<NutrientKind, 4> nutrientKinds{NutrientKind::Glucose1, NutrientKind::Glucose2,
                                                    NutrientKind::Glucose3, NutrientKind::Lipid1};

// How cells digest a nutrient: a touching cell takes it in and carries it, or touching cells hold
// on to it where it lies.
enum class Digestion : std::int32_t { Absorb = 0, Attach = 1 };

// What a small glucose pays once digested; the larger ones break into that many small ones.
constexpr double glucoseAtp = 30.0;

// Everything that tells one kind of nutrient from another, in one place.
struct NutrientKindRules {
    const char* name; // as the game's images and its tests name it
    // 1: it pays glucoseAtp once digested; more: it breaks up into that many of pieceKind, which
    // pay in their turn (a lipid's, once swallowed).
    std::uint32_t pieces;
    NutrientKind pieceKind;
    Digestion digestion;
    double digestMs;             // how long its digestion runs
    std::uint32_t cellsRequired; // cells that must hold a lipid for its digestion to run
    double respawnPeriodMs;      // how often a new one comes onto the field
    sf::Vector2i Shapes::*size;  // its picture's size among the shapes
};

// By kind, in the order of NutrientKind.
constexpr std::array<NutrientKindRules, 4> nutrientKindRules{{
    {"glucose1", 1, NutrientKind::Glucose1, Digestion::Absorb, 1000.0, 1, 3000.0,
     &Shapes::glucose1},
    {"glucose2", 3, NutrientKind::Glucose1, Digestion::Absorb, 2000.0, 2, 6000.0,
     &Shapes::glucose2},
    {"glucose3", 7, NutrientKind::Glucose1, Digestion::Absorb, 5000.0, 3, 9000.0,
     &Shapes::glucose3},
    {"lipid1", 6, NutrientKind::Glucose2, Digestion::Attach, 5000.0, 5, 6000.0, &Shapes::lipid1},
}};

constexpr const NutrientKindRules& rulesOf(NutrientKind kind) {
    return nutrientKindRules[static_cast<std::size_t>(kind)];
}

// The kind's name, for what tells a person about it.
constexpr const char* nameOf(NutrientKind kind) {
    return rulesOf(kind).name;
}

// The ATP a swallowed nutrient of the kind pays once it and all it breaks into are digested (a
// glucose's pieces are small ones); nothing for a lipid, which no cell swallows.
constexpr double atpWorthOf(NutrientKind kind) {
    const NutrientKindRules& rules = rulesOf(kind);
    return rules.digestion == Digestion::Absorb ? glucoseAtp * rules.pieces : 0.0;
}
