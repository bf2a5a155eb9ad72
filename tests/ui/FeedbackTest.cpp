// What each thing the player does or earns puts on screen, where, and for how long: fed by the
// notes of the world's own steps, as the game feeds it.
#include "ui/Feedback.hpp"
#include "support/WorldFixture.hpp"
#include "ui/AtpWarning.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

class FeedbackTest : public WorldTest {
  protected:
    FeedbackTest() { holdRespawns(); }

    // Steps until the cue has been noted, for at most a minute of the world's time; whether it was.
    bool stepUntilNoted(Cue cue) {
        for (int frame = 0; frame < 60 * 1000 / static_cast<int>(frameMs); ++frame) {
            if (noted(cue) > 0) {
                return true;
            }
            step();
        }
        return noted(cue) > 0;
    }

    // One step of the world, and the feedback's step on what it noted.
    void step(double frameTime = frameMs) {
        world.step(frameTime, {});
        feedback.step(world.notes, world.shapes, world.atp, world.lost, frameTime);
    }

    // The player's commands of one frame, then that frame.
    void stepWith(const std::vector<Command>& commands) {
        world.step(frameMs, commands);
        feedback.step(world.notes, world.shapes, world.atp, world.lost, frameMs);
    }

    Feedback feedback;
};

std::vector<long long> amounts(const std::vector<FloatingFigure>& figures) {
    std::vector<long long> all;
    for (const FloatingFigure& figure : figures) {
        all.push_back(figure.amount);
    }
    return all;
}

std::vector<Burst::Kind> kinds(const std::vector<Burst>& bursts) {
    std::vector<Burst::Kind> all;
    for (const Burst& burst : bursts) {
        all.push_back(burst.kind);
    }
    return all;
}

TEST_F(FeedbackTest, EachEventShowsWhereItHappenedForAboutASecondAndNothingElse) {
    const sf::Vector2f corner(200.f, 420.f); // the cell each case happens to, at rest
    const struct {
        const char* what;
        // Sets the event up and steps until the frame it happens in.
        std::function<void(Cell&)> happen;
        std::vector<long long> earned, gains, spends;
        std::size_t grains;
        std::vector<Burst::Kind> bursts;
        double lastsMs; // how long the longest of what it shows stays
    } cases[] = {
        {"a payment",
         [this](Cell& cell) {
             cell.absorbed.push_back(
                 makeNutrient(NutrientKind::Glucose1, {}, world.sizeOf(NutrientKind::Glucose1)));
             ASSERT_TRUE(stepUntilNoted(Cue::AtpPaid));
         },
         {30},
         {30},
         {},
         1,
         {},
         Feedback::figureMs},
        {"a medium glucose breaking up inside a cell",
         [this](Cell& cell) {
             cell.absorbed.push_back(
                 makeNutrient(NutrientKind::Glucose2, {}, world.sizeOf(NutrientKind::Glucose2)));
             ASSERT_TRUE(stepUntilNoted(Cue::BrokenUp));
         },
         {},
         {},
         {},
         0,
         {Burst::BrokenUp},
         Feedback::brokenUpMs},
        {"a lipid breaking in the field",
         [this](Cell&) {
             nutrientAt(NutrientKind::Lipid1, 900.f, 600.f).digested = true;
             step();
         },
         {},
         {},
         {},
         0,
         {Burst::LipidBroken},
         Feedback::lipidBrokenMs},
        {"a move ordered",
         [this](Cell&) {
             // 186 px from the cell's corner to (350, 530) at 5 px an ATP: cost 37.2.
             stepWith({{Command::Kind::Click, {234, 456}},
                       {Command::Kind::Aim, {350, 530}},
                       {Command::Kind::Click, {350, 530}}});
             ASSERT_EQ(noted(Cue::Spent), 1);
         },
         {},
         {},
         {-37},
         0,
         {},
         Feedback::figureMs},
        {"a division",
         [this](Cell&) {
             stepWith({{Command::Kind::OpenMenu, {234, 456}},
                       {Command::Kind::Aim, {240, 460}},
                       {Command::Kind::Click, {240, 460}}});
             ASSERT_EQ(noted(Cue::Spent), 1);
         },
         {},
         {},
         {-10},
         0,
         {},
         Feedback::figureMs},
        {"an order refused for want of ATP",
         [this](Cell&) {
             world.atp = 5.0;
             stepWith({{Command::Kind::Click, {234, 456}},
                       {Command::Kind::Aim, {1200, 700}},
                       {Command::Kind::Click, {1200, 700}}});
             ASSERT_EQ(noted(Cue::Refusal), 1);
         },
         {},
         {},
         {},
         0,
         {},
         0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeCells(world);
        world.nutrients.clear();
        world.atp = 100.0;
        feedback = Feedback();
        Cell& cell = cellAt(corner.x, corner.y);
        c.happen(cell);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(amounts(feedback.earned), c.earned);
        EXPECT_EQ(amounts(feedback.gains), c.gains);
        EXPECT_EQ(amounts(feedback.spends), c.spends);
        EXPECT_EQ(feedback.grains.size(), c.grains);
        EXPECT_EQ(kinds(feedback.bursts), c.bursts);
        for (const FloatingFigure& figure : feedback.earned) {
            // Its foot at the middle of the cell's top, as it rises from it.
            EXPECT_EQ(figure.from, corner + sf::Vector2f(34.f, -2.f));
        }
        for (const SinkingGrain& grain : feedback.grains) {
            EXPECT_EQ(grain.from, corner) << "the grain sinks from its first slot";
            EXPECT_EQ(grain.into, corner + sf::Vector2f(34.f - 8.f, 36.f - 8.f));
        }
        for (const Burst& burst : feedback.bursts) {
            const sf::Vector2f expected = burst.kind == Burst::LipidBroken
                                              ? sf::Vector2f(920.f, 620.f)
                                              : corner + sf::Vector2f(12.f, 12.f);
            EXPECT_EQ(burst.centre, expected);
        }

        // Gone after its time, and not a frame before; the world goes on meanwhile.
        double shownMs = 0.0;
        while (!feedback.quiet() && shownMs < 5000.0) {
            feedback.step({}, world.shapes, world.atp, world.lost, frameMs);
            shownMs += frameMs;
        }
        EXPECT_GE(shownMs, c.lastsMs);
        EXPECT_LT(shownMs, c.lastsMs + frameMs);
    }
}

TEST_F(FeedbackTest, AFigureRisesAndFadesAndAGrainSinksAlongWithItsCell) {
    EXPECT_EQ(figureRise(0.0), 0.f);
    EXPECT_EQ(figureOpacity(0.0), 255);
    EXPECT_EQ(figureOpacity(Feedback::figureMs / 2), 255) << "solid for its first half";
    EXPECT_EQ(figureOpacity(Feedback::figureMs * 0.75), 128);
    EXPECT_EQ(figureOpacity(Feedback::figureMs), 0);
    float risen = 0.f;
    for (double age = 50.0; age <= Feedback::figureMs; age += 50.0) {
        EXPECT_GT(figureRise(age), risen) << age;
        risen = figureRise(age);
    }
    EXPECT_EQ(risen, 36.f);

    SinkingGrain grain{{100.f, 100.f}, {120.f, 130.f}, {0.5f, 0.f}};
    EXPECT_EQ(grainCorner(grain), sf::Vector2f(100.f, 100.f));
    EXPECT_EQ(grainOpacity(grain), 255);
    grain.ageMs = Feedback::sinkMs;
    EXPECT_EQ(grainCorner(grain), sf::Vector2f(120.f + 60.f, 130.f)) << "in, and carried along";
    EXPECT_EQ(grainOpacity(grain), 0);
}

TEST_F(FeedbackTest, PaymentsOfAStepAddUpAndAColonyPayingEverywhereShowsABoundedFew) {
    // Two grains of one cell paying in one step: one figure of 60 over it, and 60 by the counter.
    Cell& cell = cellAt(300.f, 300.f);
    for (int i = 0; i < 2; ++i) {
        cell.absorbed.push_back(
            makeNutrient(NutrientKind::Glucose1, {}, world.sizeOf(NutrientKind::Glucose1)));
    }
    ASSERT_TRUE(stepUntilNoted(Cue::AtpPaid));
    ASSERT_EQ(noted(Cue::AtpPaid), 2);
    EXPECT_EQ(amounts(feedback.earned), std::vector<long long>{60});
    EXPECT_EQ(amounts(feedback.gains), std::vector<long long>{60});
    EXPECT_EQ(feedback.grains.size(), 2u);

    // A payment soon after adds to the counter's figure and starts it again; one later stands on
    // its own.
    Notes paid{{Cue::AtpPaid, {500.f, 500.f}, 30.0}};
    feedback.step({}, world.shapes, world.atp, false, Feedback::counterJoinMs - 1.0);
    feedback.step(paid, world.shapes, world.atp, false, 1.0 - 0.5);
    EXPECT_EQ(amounts(feedback.gains), std::vector<long long>{90});
    EXPECT_EQ(feedback.gains.back().ageMs, 0.0);
    feedback.step({}, world.shapes, world.atp, false, Feedback::counterJoinMs);
    feedback.step(paid, world.shapes, world.atp, false, 0.0);
    EXPECT_EQ(amounts(feedback.gains), (std::vector<long long>{90, 30}));

    // A thousand cells paying at once: the newest few show.
    Notes everywhere;
    for (int i = 0; i < 1000; ++i) {
        everywhere.emplace_back(Cue::AtpPaid, sf::Vector2f(static_cast<float>(i), 0.f), 30.0);
        everywhere.emplace_back(Cue::BrokenUp, sf::Vector2f(static_cast<float>(i), 0.f));
    }
    feedback.step(everywhere, world.shapes, world.atp, false, 16.0);
    EXPECT_EQ(feedback.earned.size(), Feedback::mostFigures);
    EXPECT_EQ(feedback.earned.back().from.x, 999.f + 34.f) << "the newest kept";
    EXPECT_EQ(feedback.grains.size(), Feedback::mostGrains);
    EXPECT_EQ(feedback.bursts.size(), Feedback::mostBursts);
    EXPECT_EQ(feedback.gains.back().amount, 30 + 30000) << "all of it by the counter";
}

TEST(AtpWarning, WarnsBelowTwentyAndPulsesBelowTen) {
    const struct {
        double atp;
        AtpLevel level;
    } steps[] = {
        {100.0, AtpLevel::Plenty}, {20.0, AtpLevel::Plenty},   {19.99, AtpLevel::Low},
        {10.0, AtpLevel::Low},     {9.99, AtpLevel::Critical}, {-3.0, AtpLevel::Critical},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(atpLevelOf(s.atp), s.level) << s.atp;
    }
}

TEST(AtpWarning, TheCounterIsWhiteThenAmberThenARedThatPulses) {
    EXPECT_EQ(atpColour(AtpLevel::Plenty, 0.0), sf::Color::White);
    const sf::Color amber = atpColour(AtpLevel::Low, 0.0);
    EXPECT_EQ(atpColour(AtpLevel::Low, 250.0), amber) << "low, it stays";
    EXPECT_GT(amber.r, 200);
    EXPECT_LT(amber.b, 100);
    const sf::Color deep = atpColour(AtpLevel::Critical, 0.0);
    const sf::Color bright = atpColour(AtpLevel::Critical, 250.0);
    EXPECT_EQ(deep.r, 255);
    EXPECT_LT(deep.g, 100) << "red";
    EXPECT_GT(bright.g, deep.g + 100) << "brighter half a pulse later";
    EXPECT_EQ(atpColour(AtpLevel::Critical, 500.0), deep) << "and back";
}

} // namespace
