// The frame's pixels are those of drawing every object on its own with plain SFML, in the frame's
// order: however the game batches its drawing, nothing may change in what is drawn, where, or in
// which order things cover one another.
#include "support/GameFixture.hpp"
#include "ui/Feedback.hpp"
#include "ui/FeedbackPicture.hpp"
#include "ui/WorldPicture.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

class FramePixelsTest : public LiveGame {
  protected:
    // A world that shows every kind of object and overlap the frame draws: cells at rest, at a
    // half pixel and travelling, one selected, one carrying every glucose, a label with a minus
    // sign, cells piled on one another, field nutrients of every kind under and over cells, a
    // division half way, the open menu with an entry lit, messages, and the price.
    void buildBusyWorld() {
        holdRespawns();
        cellAt(100, 100, 73.4);
        cellAt(400.5f, 300.5f, 61.0); // a half pixel: nearest sampling is decided by rounding
        cellAt(130, 120, 88.0);       // over the first one, label on label
        Cell& carrier = cellAt(200, 420, 55.5);
        for (NutrientKind kind : {NutrientKind::Glucose1, NutrientKind::Glucose2,
                                  NutrientKind::Glucose3, NutrientKind::Glucose1}) {
            carrier.absorbed.push_back(makeNutrient(kind, {}, world().sizeOf(kind)));
        }
        Cell& traveller = cellAt(300, 600, 97.9);
        sendCornerTo(traveller, 1100, 640);
        Cell& diagonal = cellAt(1200, 80, 12.3);
        sendCornerTo(diagonal, 700, 500);
        Cell& negative = cellAt(900, 620, -3.5);
        negative.expired = true; // already counted as expired: it shows its negative life
        Cell& divider = cellAt(1000, 300, 70.0);
        divider.dividing = true;

        nutrientAt(NutrientKind::Lipid1, 1010, 90);
        nutrientAt(NutrientKind::Glucose3, 120, 140); // over two cells
        nutrientAt(NutrientKind::Glucose2, 460.25f, 320.0f);
        nutrientAt(NutrientKind::Glucose1, 1300, 740); // partly off the field

        runFrames(26); // the travellers travel, the division reaches its fourth frame
        ASSERT_EQ(world().divisions.size(), 1u);
        ASSERT_EQ(world().divisions[0].current, 3);
        ASSERT_NE(traveller.getPosition().x, std::floor(traveller.getPosition().x));

        Cell& selected = *world().cells[1];
        selected.setSelected(true);
        movePointer(640, 700); // prices a move: the cost text is drawn while a cell is selected
        rightPress(130, 150);  // the menu over the piled cells
        movePointer(150, 160); // lights its first entry
        runFrames(1, 0.0);
        ASSERT_TRUE(world().menu.open);
        ASSERT_EQ(world().menu.lit, CellMenu::divide);
        game.messages.shown.emplace_back(game.looks->hud.message, 1500.0);
        game.messages.shown.emplace_back(game.looks->hud.message, 1200.0);
        world().atp = 37.9;
        showFeedback();
    }

    // What was earned and spent: figures fresh and fading, over cells and by the counter, grains
    // half sunk off whole pixels, a burst of each kind, and an ATP counter in its warning colour.
    void showFeedback() {
        Feedback& feedback = game.feedback;
        feedback.earned = {{30, {134.f, 98.f}, 0.0}, {60, {434.5f, 298.5f}, 700.0}};
        feedback.gains = {{90, {}, 250.0}};
        feedback.spends = {{-37, {}, 600.0}};
        feedback.grains = {{{205.3f, 421.7f}, {226.f, 442.f}, {0.3f, -0.2f}, 40.0}};
        feedback.bursts = {{Burst::BrokenUp, {520.5f, 200.f}, {0.2f, 0.f}, 100.0},
                           {Burst::LipidBroken, {1040.f, 120.f}, {}, 260.0}};
        feedback.clockMs = 180.0;
        world().atp = 15.5;
    }

    // The last frame, drawn again object by object from the world as the frame left it. A frame
    // of 0 ms moves, ages and advances nothing, so the world after it is the world it drew.
    sf::Image referenceFrame() {
        sf::RenderWindow& window = game.window;
        const World& w = world();
        Looks& looks = *game.looks;
        const auto image = [&](const char* imageKey, sf::Vector2f corner) {
            sf::Sprite sprite(looks.image(imageKey));
            sprite.setPosition(corner);
            window.draw(sprite);
        };
        window.clear(sf::Color::Black);
        window.draw(sf::Sprite(looks.image(key::background)), sf::RenderStates(sf::BlendNone));
        image(key::boss, Boss::corner);
        image(key::lifeBoss, lifeBarCorner);
        sf::RectangleShape bar({static_cast<float>(std::max(w.boss.life, 0)),
                                static_cast<float>(looks.image(key::lifeBoss).getSize().y - 4)});
        bar.setPosition(lifeBarCorner + sf::Vector2f(2, 2));
        bar.setFillColor(sf::Color::Red);
        window.draw(bar);
        for (const auto& cell : w.cells) {
            for (const auto& carried : cell->absorbed) {
                if (carried->inSlot) {
                    image(textureKeyOf(carried->kind), carried->position);
                }
            }
            image(cell->selected ? key::cellSelected : key::cell1, cell->getPosition());
            sf::Text label(lifeLabel(cell->life), looks.font, 12);
            label.setFillColor(sf::Color::White);
            label.setPosition(cell->getPosition() +
                              sf::Vector2f(static_cast<float>(cell->size.x / 2),
                                           static_cast<float>(cell->size.y / 2)));
            window.draw(label);
        }
        for (const auto& nutrient : w.nutrients) {
            image(textureKeyOf(nutrient->kind), nutrient->position);
        }
        for (const Animation& division : w.divisions) {
            image(division.frames[static_cast<std::size_t>(division.shown)].image,
                  division.position);
        }
        const Feedback& feedback = game.feedback;
        for (const SinkingGrain& grain : feedback.grains) {
            sf::Sprite sprite(looks.image(key::glucose1));
            const sf::Vector2f corner = grainCorner(grain);
            sprite.setPosition(std::round(corner.x), std::round(corner.y));
            sprite.setColor(sf::Color(255, 255, 255, grainOpacity(grain)));
            window.draw(sprite);
        }
        for (const Burst& burst : feedback.bursts) {
            drawSparks(burst);
        }
        for (const FloatingFigure& figure : feedback.earned) {
            const float width = looks.figureLabels.width(figure.amount);
            drawFigure(figure, earnedColour, earnedFigurePlace(figure.from, figure.ageMs, width));
        }
        window.draw(looks.hud.atp);
        for (const bool gain : {true, false}) {
            for (const FloatingFigure& figure : gain ? feedback.gains : feedback.spends) {
                drawFigure(figure, gain ? earnedColour : spentColour,
                           counterFigurePlace(gain, figure.ageMs));
            }
        }
        if (w.menu.open) {
            const char* menu = w.menu.lit == CellMenu::divide   ? key::menuDivide
                               : w.menu.lit == CellMenu::remove ? key::menuRemove
                                                                : key::menu;
            image(menu, sf::Vector2f(w.menu.corner()));
            // What a division gives, on a dark backing a few pixels wider than its words.
            const sf::Text& caption = looks.hud.divides;
            const sf::FloatRect words = caption.getLocalBounds();
            sf::RectangleShape backing({std::ceil(words.left + words.width) + 8.f,
                                        static_cast<float>(caption.getCharacterSize()) + 6.f});
            backing.setPosition(caption.getPosition() - sf::Vector2f(4.f, 0.f));
            backing.setFillColor(sf::Color(0, 0, 0, 150));
            window.draw(backing);
            window.draw(caption);
        }
        for (const auto& cell : w.cells) {
            if (cell->selected) {
                window.draw(looks.hud.cost);
                break;
            }
        }
        for (const TimedText& message : game.messages.shown) {
            window.draw(message.text);
        }
        window.draw(looks.hud.score);
        const char* end = w.lost ? key::gameOver : w.won ? key::won : nullptr;
        if (end) {
            window.draw(sf::Sprite(looks.image(end)));
        }
        if (end) {
            const bool newBest = w.lost && game.best.newBest && game.best.best;
            sf::RectangleShape panel({360, newBest ? 180.f : game.best.best ? 140.f : 100.f});
            panel.setPosition(503, 504);
            panel.setFillColor(sf::Color(0, 0, 0, 150));
            window.draw(panel);
            window.draw(looks.hud.endScore);
            window.draw(looks.hud.endSpeed);
            if (game.best.best) {
                window.draw(looks.hud.best);
            }
            if (newBest) {
                window.draw(looks.hud.newBest);
            }
        }
        const char* sound = game.soundMode == SoundMode::MusicAndEffects ? key::soundAll
                            : game.soundMode == SoundMode::EffectsOnly   ? key::soundEffects
                                                                         : key::soundOff;
        image(sound, {4, 4});
        image(key::guideButton, {52, 4});
        image(key::fullscreenButton, {100, 4});
        image(key::speedNormal, {148, 4});
        window.display();
        return lastFrame();
    }

    void drawFigure(const FloatingFigure& figure, sf::Color colour, sf::Vector2f place) {
        sf::Text text(game.looks->figureLabels.text(figure.amount), game.looks->font, figureSizePx);
        colour.a = figureOpacity(figure.ageMs);
        text.setFillColor(colour);
        text.setPosition(place);
        game.window.draw(text);
    }

    // A burst's sparks: small squares on a ring that widens and fades as the burst ages.
    void drawSparks(const Burst& burst) {
        const bool lipid = burst.kind == Burst::LipidBroken;
        const int sparks = lipid ? 12 : 8;
        const float side = lipid ? 4.f : 3.f;
        const float share = static_cast<float>(burst.ageMs / burstMs(burst.kind));
        const float radius = lipid ? 10.f + 44.f * share : 4.f + 20.f * share;
        const sf::Vector2f centre = burst.centre + burst.velocity * static_cast<float>(burst.ageMs);
        sf::Color colour = lipid ? sf::Color(214, 130, 240) : sf::Color(250, 222, 80);
        colour.a = static_cast<sf::Uint8>(std::lround(255.f * (1.f - share)));
        for (int i = 0; i < sparks; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(sparks);
            sf::RectangleShape spark({side, side});
            spark.setPosition(std::round(centre.x + radius * std::cos(angle)) - side / 2.f,
                              std::round(centre.y + radius * std::sin(angle)) - side / 2.f);
            spark.setFillColor(colour);
            game.window.draw(spark);
        }
    }

    // Pixels that differ between the game's last frame and the reference; the first is reported.
    static int differingPixels(const sf::Image& frame, const sf::Image& reference,
                               std::string& first) {
        int differing = 0;
        for (unsigned y = 0; y < frame.getSize().y; ++y) {
            for (unsigned x = 0; x < frame.getSize().x; ++x) {
                const sf::Color a = frame.getPixel(x, y), b = reference.getPixel(x, y);
                if (a != b && differing++ == 0) {
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) +
                            "): " + std::to_string(a.r) + "," + std::to_string(a.g) + "," +
                            std::to_string(a.b) + " instead of " + std::to_string(b.r) + "," +
                            std::to_string(b.g) + "," + std::to_string(b.b);
                }
            }
        }
        return differing;
    }

    void expectFrameAsDrawnObjectByObject(const char* what) {
        game.frame(0.0);
        const sf::Image frame = lastFrame();
        const sf::Image reference = referenceFrame();
        std::string first;
        const int differing = differingPixels(frame, reference, first);
        EXPECT_EQ(differing, 0) << what << ", first at " << first;
        if (differing != 0 || std::getenv("ZYMORA_KEEP_FRAMES")) {
            // Both pictures, to look at what went wrong.
            const std::string stem = ::testing::TempDir() + "zymora-" + what;
            frame.saveToFile(stem + "-frame.png");
            reference.saveToFile(stem + "-reference.png");
            std::cout << "frames kept as " << stem << "-{frame,reference}.png\n";
        }
    }
};

TEST_F(FramePixelsTest, ABusyWorldIsDrawnPixelForPixelAsObjectByObject) {
    buildBusyWorld();
    expectFrameAsDrawnObjectByObject("playing");
    world().won = true;
    expectFrameAsDrawnObjectByObject("won");
    world().lost = true;
    expectFrameAsDrawnObjectByObject("lost");
}

TEST_F(FramePixelsTest, TravellingCellsStayExactAtEveryStepOfTheirWay) {
    // Twelve directions and a few hundred steps: fractional corners of every kind, including
    // those close to a half pixel, where the sampling is most fragile.
    holdRespawns();
    for (int i = 0; i < 12; ++i) {
        Cell& cell = cellAt(600.0f + 37.0f * static_cast<float>(i % 4),
                            60.0f + 210.0f * static_cast<float>(i / 4), 80.0 + i);
        cell.absorbed.push_back(
            makeNutrient(NutrientKind::Glucose2, {}, world().sizeOf(NutrientKind::Glucose2)));
        sendCornerTo(cell, 100 + 97 * i, 700 - 53 * i);
    }
    for (int step = 0; step < 40; ++step) {
        runFrames(1, 3.0 + step % 7);
        expectFrameAsDrawnObjectByObject("travelling");
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
