// The generated assets hold what the game relies on: a regenerated image that breaks a
// promise the code makes about it fails here, not on screen.
#include "assets/GameAssets.hpp"
#include "assets/HitTests.hpp"
#include "window/WindowIcon.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector3.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Puts a relative path from the asset tables under ZYMORA_ROOT, so these loads do not depend on
// the folder the test is run from.
std::string rooted(const std::string& path) {
    return std::string(ZYMORA_ROOT) + "/" + path;
}

// Searches the table for the key and decodes its file anew on each call. An unknown key fails the
// test but still returns an image, of size 0 by 0. The checks in here cannot be ASSERT_ ones,
// because those return void and this function returns a value.
sf::Image image(const std::string& key) {
    for (const TextureFile& file : textureFiles) {
        if (key == file.key) {
            sf::Image loaded;
            EXPECT_TRUE(loaded.loadFromFile(rooted(file.path))) << file.path;
            return loaded;
        }
    }
    ADD_FAILURE() << "no file for key " << key;
    return {};
}

// Averages over the whole area, transparent pixels included, on a scale of 0 to 255. The area must
// lie within the picture and must not be empty: getPixel does not check its coordinates, and the
// sum is divided by the area.
double meanBrightness(const sf::Image& picture, sf::IntRect area) {
    double sum = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Color c =
                picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            // The channels are added as ints, so their sum cannot wrap at 255. Weighting by alpha
            // makes a faint pixel count as dark: (90, 120, 150) at alpha 51 gives 120 * 51 / 255 =
            // 24.
            sum += (c.r + c.g + c.b) / 3.0 * c.a / 255.0;
        }
    }
    return sum / (area.width * area.height);
}

TEST(AssetFiles, EveryImageLoads) {
    for (const TextureFile& file : textureFiles) {
        sf::Image loaded;
        EXPECT_TRUE(loaded.loadFromFile(rooted(file.path))) << file.path;
    }
}

TEST(AssetFiles, FullScreenImagesCoverTheWindowAndTheEndImagesLetTheWorldShow) {
    for (const char* key : {key::background, key::gameOver, key::won}) {
        EXPECT_EQ(image(key).getSize(), sf::Vector2u(1366, 768)) << key;
    }
    // Opaque everywhere: the game copies the field instead of blending it.
    const sf::Image field = image(key::background);
    for (unsigned y = 0; y < field.getSize().y; ++y) {
        for (unsigned x = 0; x < field.getSize().x; ++x) {
            // ASSERT stops at the first pixel that is not opaque; EXPECT could report more than a
            // million of them for one bad image.
            ASSERT_EQ(field.getPixel(x, y).a, 255) << x << ',' << y;
        }
    }
    for (const char* key : {key::gameOver, key::won}) {
        const sf::Image end = image(key);
        // One pixel near the corner stands for the part around the message: its alpha must be from
        // 1 to 199, so it tints the world without hiding it.
        EXPECT_LT(end.getPixel(5, 5).a, 200) << key << ": the world must show behind it";
        EXPECT_GT(end.getPixel(5, 5).a, 0) << key;
        // The first area is centred across the 1366 pixel width (383 + 300 = 683), the second lies
        // at the lower left. Their heights differ, but means per pixel can still be compared.
        EXPECT_GT(meanBrightness(end, {383, 280, 600, 180}),
                  2 * meanBrightness(end, {0, 600, 600, 160}))
            << key << ": a message stands out in the middle";
    }
}

TEST(AssetFiles, CellImagesShareOneSizeThatTheOutlineTraces) {
    const sf::Image cell = image(key::cell1);
    // The outline's largest coordinates are x = 67 and y = 72, so an image that holds every vertex
    // needs at least 68 by 73 pixels.
    EXPECT_GE(cell.getSize().x, 68u);
    EXPECT_GE(cell.getSize().y, 73u);
    for (const char* key :
         {key::cell2, key::cell3, key::cell4, key::cell5, key::cell6, key::cellSelected}) {
        EXPECT_EQ(image(key).getSize(), cell.getSize()) << key;
    }
    const Outline outline = parseOutline(cellOutlineText);
    for (const sf::Vector2i& point : outline.points) {
        // The cast lets one comparison check both ends: a negative coordinate becomes a huge
        // unsigned number and fails too.
        EXPECT_LT(static_cast<unsigned>(point.x), cell.getSize().x);
        EXPECT_LT(static_cast<unsigned>(point.y), cell.getSize().y);
    }
    // The picture fills its outline and leaves the corners of its rectangle clear, so a click
    // counts where the player sees the cell.
    int insideOpaque = 0, inside = 0, outsideOpaque = 0;
    for (unsigned y = 0; y < cell.getSize().y; ++y) {
        for (unsigned x = 0; x < cell.getSize().x; ++x) {
            const bool opaque = cell.getPixel(x, y).a > 128;
            // With the origin at (0, 0), pixel coordinates are the outline's own coordinates, so
            // each pixel is judged by the same function that judges a point.
            if (pointInOutline(static_cast<int>(x), static_cast<int>(y), 0, 0, outline)) {
                ++inside;
                insideOpaque += opaque;
            } else {
                outsideOpaque += opaque;
            }
        }
    }
    // Multiplying before dividing keeps the integer percentage from becoming 0. If 3600 pixels
    // were inside, more than 3420 would have to be opaque, and fewer than 72 outside could be. The
    // strict comparison also fails an outline that holds no pixel, as 0 is not greater than 0.
    EXPECT_GT(insideOpaque, inside * 95 / 100);
    EXPECT_LT(outsideOpaque, inside / 50);
}

// The average colour of an image's mostly opaque pixels.
sf::Vector3f meanColour(const sf::Image& picture) {
    sf::Vector3f sum;
    int count = 0;
    for (unsigned y = 0; y < picture.getSize().y; ++y) {
        for (unsigned x = 0; x < picture.getSize().x; ++x) {
            const sf::Color c = picture.getPixel(x, y);
            // Faint pixels, such as soft edges and glows, are left out so that they do not pull
            // the average away from the colour of the body.
            if (c.a > 192) {
                sum += sf::Vector3f(c.r, c.g, c.b);
                ++count;
            }
        }
    }
    // A picture without a mostly opaque pixel gives (0, 0, 0) instead of a division by zero.
    return count ? sum / static_cast<float>(count) : sum;
}

// Straight-line distance between two colours, from 0 to about 442 (black to white). A difference
// of (60, 0, 80) gives exactly 100, which would fail the strict limit of 100 against the field.
float distance(sf::Vector3f a, sf::Vector3f b) {
    const sf::Vector3f d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST(AssetFiles, EveryKindOfObjectStandsOutFromTheFieldAndFromEveryOtherKind) {
    // Everything the player must tell apart at a glance, the three glucoses among them: they
    // differ in colour as well as in size, since a glance does not weigh 16 pixels against 24.
    const char* kinds[] = {key::cell1,    key::cellSelected, key::glucose1, key::glucose2,
                           key::glucose3, key::lipid1,       key::boss};
    const sf::Vector3f field = meanColour(image(key::background));
    for (const char* kind : kinds) {
        EXPECT_GT(distance(meanColour(image(kind)), field), 100.f) << kind;
    }
    for (std::size_t a = 0; a < std::size(kinds); ++a) {
        // Starting at a + 1 compares each pair once and no kind with itself: 21 pairs for the
        // seven kinds.
        for (std::size_t b = a + 1; b < std::size(kinds); ++b) {
            EXPECT_GT(distance(meanColour(image(kinds[a])), meanColour(image(kinds[b]))), 80.f)
                << kinds[a] << " vs " << kinds[b];
        }
    }
}

TEST(AssetFiles, TheSelectedCellIsPlainlyLighter) {
    const sf::IntRect whole(0, 0, 68, 73);
    EXPECT_GT(meanBrightness(image(key::cellSelected), whole),
              1.2 * meanBrightness(image(key::cell1), whole));
}

TEST(AssetFiles, TheLifeBarFrameSitsOnTheBoss) {
    const sf::Image boss = image(key::boss);
    const sf::Image frame = image(key::lifeBoss);
    EXPECT_GE(frame.getSize().x, 104u);
    EXPECT_GT(frame.getSize().y, 4u);
    // The frame's place within the boss picture, which the game draws at (547, 218).
    const unsigned left = 643 - 547, top = 444 - 218;
    // These two must stop the test: getPixel does not check its coordinates, and the loop below
    // would read past the boss picture.
    ASSERT_LE(left + frame.getSize().x, boss.getSize().x);
    ASSERT_LE(top + frame.getSize().y, boss.getSize().y);
    for (unsigned y = top; y < top + frame.getSize().y; ++y) {
        for (unsigned x = left; x < left + frame.getSize().x; ++x) {
            ASSERT_EQ(boss.getPixel(x, y).a, 255)
                << "boss transparent under the frame at " << x << ',' << y;
        }
    }
}

TEST(AssetFiles, MenuImagesShowTwoEntriesAndLightOnlyTheChosenOne) {
    const sf::Image plain = image(key::menu);
    const sf::Image divide = image(key::menuDivide);
    const sf::Image remove = image(key::menuRemove);
    EXPECT_GE(plain.getSize().x, 100u);
    EXPECT_GE(plain.getSize().y, 74u);
    EXPECT_EQ(divide.getSize(), plain.getSize());
    EXPECT_EQ(remove.getSize(), plain.getSize());
    // Rows 0 to 36 and rows 37 to 73, one area for each entry. Together they are the 100 by 74
    // pixels that the size checks above ask for.
    const sf::IntRect first(0, 0, 100, 37), second(0, 37, 100, 37);
    EXPECT_GT(meanBrightness(divide, first), 1.5 * meanBrightness(plain, first));
    // The entry not chosen must stay as it was. Equal pixels summed in the same order give the
    // same double, so no wider tolerance is needed.
    EXPECT_DOUBLE_EQ(meanBrightness(divide, second), meanBrightness(plain, second));
    EXPECT_GT(meanBrightness(remove, second), 1.5 * meanBrightness(plain, second));
    EXPECT_DOUBLE_EQ(meanBrightness(remove, first), meanBrightness(plain, first));
}

TEST(AssetFiles, GlucoseKindsGrowWithTheirWorthAndTheLipidIsRound) {
    const sf::Vector2u g1 = image(key::glucose1).getSize();
    const sf::Vector2u g2 = image(key::glucose2).getSize();
    const sf::Vector2u g3 = image(key::glucose3).getSize();
    // The 6 is added to the smaller width because the widths are unsigned: g2.x - g1.x would wrap
    // to a huge number, and pass, if the second image were the narrower.
    EXPECT_GE(g2.x, g1.x + 6);
    EXPECT_GE(g3.x, g2.x + 6);
    const sf::Image lipid = image(key::lipid1);
    const sf::Color centre = lipid.getPixel(lipid.getSize().x / 2, lipid.getSize().y / 2);
    // The sum is an int, so a green of 230 asks for a blue above 270 and fails, where a byte would
    // wrap to 14 and pass.
    EXPECT_GT(centre.b, centre.g + 40) << "the lipid is violet";
}

TEST(AssetFiles, IconFontAndMusicAreThere) {
    sf::Image icon;
    ASSERT_TRUE(icon.loadFromFile(rooted(iconFile)));
    EXPECT_EQ(icon.getSize(), sf::Vector2u(iconSize, iconSize));

    sf::Font font;
    EXPECT_TRUE(font.loadFromFile(rooted(fontFile)));
}

// One channel of the music, looped: steps and second differences of its samples inside the
// track, and across the seam where the last sample is followed by the first again.
struct Smoothness {
    int largestStep = 0;
    int largestBend = 0; // second difference
    int seamStep = 0;
    int seamBend = 0;
};

// The samples are interleaved, so channel c is every channels-th sample starting at c: 1, 3, 5 and
// so on for the second of two. The channel must hold at least one sample, as positions are taken
// modulo its length.
Smoothness smoothnessOf(const std::vector<sf::Int16>& samples, unsigned channels, unsigned c) {
    // Held as int because two 16-bit samples can differ by 65535, and a bend can reach twice that.
    std::vector<int> track;
    for (std::size_t i = c; i < samples.size(); i += channels) {
        track.push_back(samples[i]);
    }
    const std::size_t n = track.size();
    // Wrapping the index joins the end to the start, so at(n) is the first sample again and the
    // same step and bend serve inside the track and across the seam.
    const auto at = [&](std::size_t i) { return track[i % n]; };
    const auto step = [&](std::size_t i) { return std::abs(at(i + 1) - at(i)); };
    const auto bend = [&](std::size_t i) { return std::abs(at(i + 2) - 2 * at(i + 1) + at(i)); };
    Smoothness smoothness;
    // Stops before a bend would reach over the seam. Written as i < n - 2, the unsigned limit
    // would wrap for a track of fewer than two samples.
    for (std::size_t i = 0; i + 2 < n; ++i) {
        smoothness.largestStep = std::max(smoothness.largestStep, step(i));
        smoothness.largestBend = std::max(smoothness.largestBend, bend(i));
    }
    smoothness.seamStep = step(n - 1);
    // Two bends cross the seam: one centred on the last sample, one on the first. For 0, 10, 20,
    // 10 they are 0 and 20, and the seam step is 10; the largest bend inside is also 20, so this
    // track would pass.
    smoothness.seamBend = std::max(bend(n - 2), bend(n - 1));
    return smoothness;
}

TEST(AssetFiles, TheMusicIsALongLoopThatDoesNotTickAtItsSeam) {
    sf::InputSoundFile song;
    ASSERT_TRUE(song.openFromFile(rooted(musicFile)));
    EXPECT_GE(song.getDuration().asSeconds(), 20.f);
    const unsigned channels = song.getChannelCount();
    // The sample count covers all channels together, so the buffer needs no further factor for
    // them.
    std::vector<sf::Int16> samples(static_cast<std::size_t>(song.getSampleCount()));
    // A short read must stop the test, or the zeros left at the end of the buffer would be
    // measured as music.
    ASSERT_EQ(song.read(samples.data(), samples.size()), samples.size());
    // Looping adds no click: on each channel on its own, the jump from the last sample back to
    // the first, and the bend it makes, are no bigger than anything inside the music.
    for (unsigned c = 0; c < channels; ++c) {
        const Smoothness smoothness = smoothnessOf(samples, channels, c);
        EXPECT_LE(smoothness.seamStep, smoothness.largestStep) << "channel " << c;
        EXPECT_LE(smoothness.seamBend, smoothness.largestBend) << "channel " << c;
        // Puts the measured values in the test report, even when the checks pass. The channel
        // number keeps the keys apart.
        RecordProperty("channel_" + std::to_string(c) + "_seam",
                       std::to_string(smoothness.seamStep) + " step / " +
                           std::to_string(smoothness.largestStep) + ", " +
                           std::to_string(smoothness.seamBend) + " bend / " +
                           std::to_string(smoothness.largestBend));
    }
}

} // namespace
