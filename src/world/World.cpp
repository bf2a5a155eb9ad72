#include "world/World.hpp"

#include "world/CellMenu.hpp"
#include "world/Colony.hpp"
#include "world/NutrientField.hpp"
#include "world/Outcome.hpp"
#include "world/PlayerCommands.hpp"

namespace {
// Whether this frame's boss life step runs. The boss loses a point a frame, however short the
// frame: at a slower speed it steps on that share of the frames to slow alike. The shares are
// exact in binary, so at normal speed it steps every frame and nothing is owed after it.
bool bossLifeStepDue(double& owed, double share) {
    owed += share;
    if (owed < 1.0) {
        return false;
    }
    owed -= 1.0;
    return true;
}
} // namespace

World::World(const Shapes& shapes, std::uint32_t seed)
    : shapes(shapes), random(seed), boss(shapes.boss, Boss::cellsToHurt) {
    // The first draws of a play-through, in this order: a seed plays the same field.
    placeInitialNutrients(*this);
    placeFirstCell(*this);
}

World::~World() {
    while (!cells.empty()) {
        removeCell(*this, 0);
    }
    nutrients.clear();
}

void World::step(double frameTime, const std::vector<Command>& commands) {
    notes.clear();
    for (const Command& command : commands) {
        apply(command);
    }
    advance(frameTime);
}

void World::apply(const Command& command) {
    if (command.kind == Command::Kind::SetSpeed) {
        speed = command.speed;
        return;
    }
    if (lost) {
        return; // a lost play-through is over: only starting again, which is not the world's
    }
    switch (command.kind) {
    case Command::Kind::Aim:
        if (menu.open) {
            lightMenuEntry(*this, command.point);
        } else {
            priceMove(*this, command.point);
        }
        break;
    case Command::Kind::Click:
        if (menu.open) {
            chooseMenuEntry(*this, command.point);
        } else {
            orderOrSelect(*this, command.point);
        }
        break;
    case Command::Kind::OpenMenu:
        openCellMenu(*this, command.point);
        break;
    case Command::Kind::SetSpeed:
        break;
    }
}

void World::advance(double frameTime) {
    const double share = timeShareOf(speed);
    const double worldMs = frameTime * share;
    if (frameTime > 0.0 && !lost) {
        slowestSpeed = slowerOf(slowestSpeed, speed);
    }
    // The order matters: each rule sees the world as the rules before it left it.
    timeMs += worldMs;
    testWon(*this);
    respawnNutrients(*this, worldMs);
    updateNutrients(*this, worldMs);
    updateColony(*this, worldMs);
    testLost(*this);
    if (bossLifeStepDue(bossFramesOwed, share) && stepBossLife(boss, worldMs)) {
        note(Cue::BossHurt, Boss::corner);
    }
    updateCells(*this, worldMs);
    updateDivisions(*this, worldMs);
    // The time played, whatever the speed: a frame scaled below 10 ms would count for nothing.
    countScore(*this, frameTime);
}

sf::Vector2i World::sizeOf(NutrientKind kind) const {
    return shapes.*rulesOf(kind).size;
}
