/*
 * Lays out a page of the guide as a list of items and then draws that list. A picture function
 * chosen by page number fills a Page with images, marks and captions, and layOutGuidePage adds the
 * title, the lines and the foot. The order of the list is the order of drawing, so whatever is
 * added later covers what came before. The layout needs only the registry and the font; drawGuide
 * is the part that touches the canvas, and it lays the page out again at each call.
 */
#include "ui/Guide.hpp"

#include "assets/GameAssets.hpp"
#include "assets/Textures.hpp"
#include "ui/LifeWarning.hpp"
#include "ui/Looks.hpp"
#include "ui/MenuPicture.hpp"
#include "ui/Way.hpp"
#include "ui/WorldPicture.hpp"
#include "world/FieldSize.hpp"

#include <array>
#include <cmath>
#include <string>

namespace {

const sf::Color guideVeilColour(4, 14, 22, 190); // the pause veil's, a little deeper
const sf::Color guidePanelColour(6, 20, 30, 235);
const sf::Color panelEdgeColour(90, 150, 160);
const sf::Color gold(255, 214, 64); // the won title's
const sf::Color ink(245, 245, 245);
const sf::Color quietInk(170, 200, 210);
const sf::Color offerColour(20, 60, 74);

constexpr unsigned titlePx = 40;
constexpr unsigned headingPx = 28;

// Four lines from guideFirstLineY stand at 540, 576, 612 and 648, which leaves room for the foot
// of the page at 690.
constexpr float lineSpacing = 36.f;

// Lays out one page's items in the order they are drawn.
class Page {
  public:
    // Keeps references only. The sprites and texts it makes also point to their textures and font,
    // so both must outlive the items, not just this object.
    Page(const ResourceManager& registry, const sf::Font& font) : registry(registry), font(font) {}

    void image(const char* key, sf::Vector2f corner) {
        sf::Sprite sprite(textureOf(registry, key));
        sprite.setPosition(corner);
        items.emplace_back(std::move(sprite));
    }

    // In floats, so that halving an odd size keeps its half pixel: 25 gives 12.5.
    sf::Vector2f sizeOf(const char* key) const {
        return sf::Vector2f(textureOf(registry, key).getSize());
    }

    // A cell of the colony at corner, with its life on it as the game writes it.
    void cell(sf::Vector2f corner, long long life, const char* key = key::cell1) {
        image(key, corner);
        const sf::Vector2u size = textureOf(registry, key).getSize();
        // The sizes are halved as whole numbers, so the number's middle stays on a whole pixel
        // when the corner does: a width of 69 gives 34. It goes in after the image, to lie on top
        // of it.
        items.emplace_back(
            GuideLifeLabel{life, corner + sf::Vector2f(static_cast<float>(size.x / 2),
                                                       static_cast<float>(size.y / 2))});
    }

    // A glucose of the kind at corner, ringed as a way that sweeps it rings it.
    void sweptGlucose(NutrientKind kind, const char* key, sf::Vector2f corner) {
        image(key, corner);
        items.emplace_back(GuideRing{kind, corner});
    }

    void fill(const sf::FloatRect& area, const sf::Color& colour) {
        items.emplace_back(GuideFill{area, colour});
    }

    enum class Align { Left, Centre, Right };

    // Decodes the words as UTF-8, since some hold signs outside ASCII, and measures them before
    // placing them. The width runs from the text's origin to its right edge, so the gap before the
    // first glyph counts: left 2 and width 98 make 100, and centring that at x = 683 puts the text
    // at 633. Only x is rounded; callers give y as a whole number.
    void text(const std::string& words, unsigned size, const sf::Color& colour, sf::Vector2f at,
              Align align = Align::Centre) {
        sf::Text text(sf::String::fromUtf8(words.begin(), words.end()), font, size);
        text.setFillColor(colour);
        const sf::FloatRect bounds = text.getLocalBounds();
        const float width = bounds.left + bounds.width;
        const float shift = align == Align::Left ? 0.f : align == Align::Centre ? width / 2 : width;
        text.setPosition(std::round(at.x - shift), at.y);
        items.emplace_back(std::move(text));
    }

    void caption(const std::string& words, sf::Vector2f at, Align align = Align::Centre) {
        text(words, guideCaptionPx, quietInk, at, align);
    }

    // The mouse pointer's arrow with its tip at tip.
    void pointer(sf::Vector2f tip) {
        sf::ConvexShape arrow(7);
        const std::array<sf::Vector2f, 7> points{
            {{0, 0}, {0, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 16}, {17, 16}}};
        // The first point is the shape's origin, so placing the shape at tip puts the arrow's very
        // point there.
        for (std::size_t i = 0; i < points.size(); ++i) {
            arrow.setPoint(i, points[i]);
        }
        arrow.setFillColor(sf::Color::White);
        arrow.setOutlineColor(sf::Color::Black);
        arrow.setOutlineThickness(1.5f);
        arrow.setPosition(tip);
        items.emplace_back(std::move(arrow));
    }

    // An arrow pointing right, its shaft starting at from.
    void arrow(sf::Vector2f from, float length) {
        // The shaft runs 4 px under the head, so no gap shows between them, and the head's point
        // ends at exactly from.x + length. From 950 with length 50, the shaft covers 950 to 990
        // and the head 986 to 1000.
        fill({from.x, from.y - 2.f, length - 10.f, 4.f}, ink);
        sf::ConvexShape head(3);
        head.setPoint(0, {0.f, -9.f});
        head.setPoint(1, {14.f, 0.f});
        head.setPoint(2, {0.f, 9.f});
        head.setFillColor(ink);
        head.setPosition(from.x + length - 14.f, from.y);
        items.emplace_back(std::move(head));
    }

    // A row of dots from one point to another: the way a cell is sent.
    void path(sf::Vector2f from, sf::Vector2f to) {
        const sf::Vector2f step = to - from;
        const float length = std::sqrt(step.x * step.x + step.y * step.y);
        // With both ends at the same point the loop doesn't run, so the division by length never
        // meets a zero. A way of 536 px gets 39 dots, the last at 532, short of the end.
        for (float along = 0.f; along < length; along += 14.f) {
            const sf::Vector2f p = from + step * (along / length);
            fill({p.x - 2.f, p.y - 2.f, 4.f, 4.f}, sf::Color(225, 240, 240, 150));
        }
    }

    // Open to the picture functions, which add marks such as the way label and the menu directly.
    std::vector<GuideItem> items;

  private:
    const ResourceManager& registry;
    const sf::Font& font;
};

// 20 cells closing in on the boss, whose bar is half gone.
void drawTheGoal(Page& page) {
    const sf::Vector2f boss(535.f, 182.f);
    page.image(key::boss, boss);
    const sf::Vector2f bar = boss + sf::Vector2f(96.f, 226.f);
    page.image(key::lifeBoss, bar);
    page.fill({bar.x + 2.f, bar.y + 2.f, 45.f, 10.f}, sf::Color::Red);
    const sf::Vector2f centre = boss + sf::Vector2f(148.f, 155.f);
    constexpr int shown = 20; // as many as it takes
    for (int i = 0; i < shown; ++i) {
        // The cells stand 18 degrees apart, turned by half a step so that they lie evenly about
        // both axes of the oval.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / shown;
        const sf::Vector2f middle =
            centre + sf::Vector2f(175.f * std::cos(angle), 140.f * std::sin(angle));
        // Takes the cell's middle back to its corner. The lives are spread between 40 and 89 so
        // that the cells don't all read alike: the first shows 40, the eighth 89, the ninth 46.
        page.cell({std::round(middle.x - 34.f), std::round(middle.y - 36.f)}, 40 + (i * 7) % 50);
    }
    page.caption("20 cells on it at once", {330.f, 322.f});
    page.caption("its life drains", {1036.f, 322.f});
}

// A selected cell sent along a row of glucose to the pointer, with the price beside it.
void drawMoving(Page& page) {
    // The price and gain in the label below are written out, not computed, so moving the cell or
    // the pointer means working them out again: 570 across and 36 down is about 571 px, a fifth of
    // which is 114; the gain is 30 + 90 + 210 = 330.
    const sf::Vector2f cell(290.f, 290.f);
    const sf::Vector2f pointer(860.f, 326.f);
    // Laid first, so that the cell, the glucose and the pointer cover the dots.
    page.path(cell + sf::Vector2f(34.f, 36.f), pointer);
    page.image(key::cellSelected, cell);
    page.sweptGlucose(NutrientKind::Glucose1, key::glucose1, {482.f, 318.f});
    page.sweptGlucose(NutrientKind::Glucose2, key::glucose2, {608.f, 314.f});
    page.sweptGlucose(NutrientKind::Glucose3, key::glucose3, {734.f, 310.f});
    page.pointer(pointer);
    // A fifth of the way from the cell's corner to the pointer, as the game prices it, and what
    // the three glucose on the way pay.
    page.items.emplace_back(GuideWayLabel{114.0, 330.0, sf::Vector2i(pointer)});
    page.caption("1. click a cell", {324.f, 380.f});
    page.caption("2. click where it goes", {862.f, 370.f});
}

// The three glucose with what they pay; a lipid held by five cells, and what it breaks into.
void drawFood(Page& page) {
    const std::array<std::pair<const char*, const char*>, 3> glucose{
        {{key::glucose1, "30 ATP"}, {key::glucose2, "90 ATP"}, {key::glucose3, "210 ATP"}}};
    for (std::size_t i = 0; i < glucose.size(); ++i) {
        const sf::Vector2f middle(290.f + 130.f * static_cast<float>(i), 300.f);
        // Placed by its middle, so that images of different sizes line up along y = 300.
        page.image(glucose[i].first, middle - page.sizeOf(glucose[i].first) / 2.f);
        page.caption(glucose[i].second, {middle.x, middle.y + 30.f});
    }
    const sf::Vector2f lipid(840.f, 300.f);
    for (int i = 0; i < 5; ++i) {
        // The quarter turn taken off puts the first cell straight above the lipid, at (840, 236);
        // the others follow 72 degrees apart.
        const float angle = 6.2831853f * (static_cast<float>(i) / 5.f - 0.25f);
        const sf::Vector2f middle =
            lipid + sf::Vector2f(64.f * std::cos(angle), 64.f * std::sin(angle));
        page.cell({std::round(middle.x - 34.f), std::round(middle.y - 36.f)}, 60 + 7 * i);
    }
    page.image(key::lipid1, lipid - page.sizeOf(key::lipid1) / 2.f);
    page.arrow({950.f, 300.f}, 50.f);
    for (int i = 0; i < 6; ++i) {
        // Three to a row: the fifth, i = 4, falls in the second column of the second row, at
        // (1058, 304).
        page.image(key::glucose2, {1024.f + 34.f * static_cast<float>(i % 3),
                                   270.f + 34.f * static_cast<float>(i / 3)});
    }
    page.caption("5 cells hold it for 5 s", {840.f, 400.f});
    // The two escapes are the UTF-8 bytes of the multiplication sign. The space after them also
    // ends the second escape, which would otherwise take in the digits that follow.
    page.caption("6 \xc3\x97 90 ATP", {1064.f, 350.f});
}

// A cell whose life runs out, the division, the two short-lived daughters; and the cell's menu.
void drawTheColony(Page& page) {
    page.cell({250.f, 250.f}, 57);
    page.caption("life left, in s", {284.f, 336.f});
    page.caption("at 0", {390.f, 252.f});
    page.arrow({364.f, 287.f}, 56.f);
    // Added as a plain image, so unlike the cells around it this one carries no number.
    page.image(key::cell4, {450.f, 250.f});
    page.arrow({540.f, 287.f}, 56.f);
    page.cell({620.f, 230.f}, 10, key::cellShortLived);
    page.cell({664.f, 276.f}, 10, key::cellShortLived);
    page.caption("two cells of 10 s", {700.f, 362.f});
    page.cell({870.f, 250.f}, 71);
    page.pointer({888.f, 296.f});
    page.items.emplace_back(GuideMenu{{926, 252}});
    page.caption("right click a cell", {960.f, 350.f});
}

using PagePicture = void (*)(Page&);
// In the order of guidePages, since one index picks both the picture and the words. A new page
// needs an entry in each; one left out here would be a null pointer that gets called.
constexpr std::array<PagePicture, guidePageCount> pictures{
    {drawTheGoal, drawMoving, drawFood, drawTheColony}};

} // namespace

// The page must lie between 0 and guidePageCount - 1: it indexes both tables without a check.
std::vector<GuideItem> layOutGuidePage(const ResourceManager& registry, const sf::Font& font,
                                       int page, bool offerWonGame) {
    Page layout(registry, font);
    const std::size_t index = static_cast<std::size_t>(page);
    pictures[index](layout);
    layout.text("How to play", titlePx, ink, {guideMiddleX, 72.f});
    layout.text(guidePages[index].heading, headingPx, gold, {guideMiddleX, 122.f});
    float y = guideFirstLineY;
    for (const char* line : guidePages[index].lines) {
        // A null line is passed over without moving y on, so the lines that are there stay evenly
        // spaced.
        if (line) {
            layout.text(line, guideLinePx, ink, {guideMiddleX, y});
            y += lineSpacing;
        }
    }
    const bool last = page + 1 == guidePageCount;
    layout.caption(last ? "Click to play" : "Click for the next page",
                   {guidePanel.left + 24.f, guidePagePlace.y}, Page::Align::Left);
    if (last && offerWonGame) {
        const sf::FloatRect& offer = guideWonGameOffer;
        // A slightly larger rectangle under the offer leaves a 2 px edge around it, so it has to
        // come before the offer's own fill.
        layout.fill({offer.left - 2.f, offer.top - 2.f, offer.width + 4.f, offer.height + 4.f},
                    panelEdgeColour);
        layout.fill(offer, offerColour);
        layout.text(guideWonGameWords, guideCaptionPx, gold,
                    {offer.left + offer.width / 2.f, offer.top + 8.f});
    }
    layout.text(std::to_string(page + 1) + " / " + std::to_string(guidePageCount), guideCaptionPx,
                ink, guidePagePlace, Page::Align::Right);
    // The move is spelled out because a member of a local object is copied, not moved, when it is
    // returned by name.
    return std::move(layout.items);
}

void drawGuide(Looks& looks, int page, bool offerWonGame) {
    DrawBatch& canvas = looks.canvas;
    canvas.fill({0.f, 0.f, static_cast<float>(fieldWidth), static_cast<float>(fieldHeight)},
                guideVeilColour);
    const sf::FloatRect edge(guidePanel.left - 2.f, guidePanel.top - 2.f, guidePanel.width + 4.f,
                             guidePanel.height + 4.f);
    canvas.fill(edge, panelEdgeColour);
    canvas.fill(guidePanel, guidePanelColour);
    for (const GuideItem& item : layOutGuidePage(looks.registry, looks.font, page, offerWonGame)) {
        // Each kind of GuideItem needs its own branch. A kind added to the variant but not here
        // would still compile, and would simply not be drawn.
        if (const auto* sprite = std::get_if<sf::Sprite>(&item)) {
            canvas.draw(*sprite);
        } else if (const auto* fill = std::get_if<GuideFill>(&item)) {
            canvas.fill(fill->area, fill->colour);
        } else if (const auto* label = std::get_if<GuideLifeLabel>(&item)) {
            // The colour comes from the number through the life warning, so the 10 s daughters and
            // the older cells follow one rule.
            drawCellNumber(looks, label->number, label->middle,
                           lifeNumberColour(lifeWarningOf(static_cast<double>(label->number))));
        } else if (const auto* ring = std::get_if<GuideRing>(&item)) {
            drawRing(looks, ring->kind, ring->corner);
        } else if (const auto* way = std::get_if<GuideWayLabel>(&item)) {
            // The backing goes down first, or it would cover the words.
            drawWayLabelBacking(looks, way->price, way->gain, way->point);
            drawWayLabel(looks, way->price, way->gain, way->point);
        } else if (const auto* menu = std::get_if<GuideMenu>(&item)) {
            drawMenuEntries(looks, menu->corner, MenuEntry::None);
        } else if (const auto* text = std::get_if<sf::Text>(&item)) {
            canvas.draw(*text);
        } else if (const auto* shape = std::get_if<sf::ConvexShape>(&item)) {
            canvas.draw(*shape);
        }
    }
}
