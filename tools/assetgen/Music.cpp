#include "Music.hpp"

#include "Tones.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

constexpr double loopSeconds = 24.0;

// Every sound is written modulo the loop's length, so a note still sounding at the end carries on
// at the start: the loop has no seam to click at.
class LoopBuffer {
  public:
    LoopBuffer()
        : frames(static_cast<std::size_t>(loopSeconds * sampleRate)), left(frames), right(frames) {}

    // A note from start for seconds, shaped by envelope(t), t in seconds since its start.
    template <typename Voice, typename Envelope>
    void add(double start, double seconds, double pan, Voice voice, Envelope envelope) {
        const auto first = static_cast<std::size_t>(start * sampleRate);
        const auto count = static_cast<std::size_t>(seconds * sampleRate);
        const double leftGain = std::cos(pan * pi / 2), rightGain = std::sin(pan * pi / 2);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double value = voice(t) * envelope(t);
            const std::size_t at = (first + i) % frames;
            left[at] += value * leftGain;
            right[at] += value * rightGain;
        }
    }

    // Fades the loop out over its last outSeconds and in again over its first inSeconds. The
    // music itself runs on across the seam, but Ogg Vorbis does not keep a waveform exact at the
    // ends of a file, and whatever sounds there comes back out of joint: a tick on every loop.
    // Near silence there is nothing to come out of joint.
    void breatheAtSeam(double outSeconds, double inSeconds) {
        const auto fadeOut = static_cast<std::size_t>(outSeconds * sampleRate);
        const auto fadeIn = static_cast<std::size_t>(inSeconds * sampleRate);
        for (std::size_t i = 0; i < fadeIn; ++i) {
            const double gain = 0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / fadeIn);
            left[i] *= gain;
            right[i] *= gain;
        }
        for (std::size_t i = 0; i < fadeOut; ++i) {
            const double gain = 0.5 - 0.5 * std::cos(pi * static_cast<double>(i + 1) / fadeOut);
            left[frames - 1 - i] *= gain;
            right[frames - 1 - i] *= gain;
        }
    }

    std::vector<std::int16_t> interleaved(double peak) const {
        double loudest = 1e-9;
        for (std::size_t i = 0; i < frames; ++i) {
            loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
        }
        std::vector<std::int16_t> samples(frames * 2);
        for (std::size_t i = 0; i < frames; ++i) {
            samples[2 * i] =
                static_cast<std::int16_t>(std::lround(left[i] / loudest * peak * 32767));
            samples[2 * i + 1] =
                static_cast<std::int16_t>(std::lround(right[i] / loudest * peak * 32767));
        }
        return samples;
    }

  private:
    std::size_t frames;
    std::vector<double> left, right;
};

double padEnvelope(double t, double length) {
    const double attack = 2.0, release = 2.5;
    if (t < attack) {
        return 0.5 - 0.5 * std::cos(pi * t / attack);
    }
    if (t > length - release) {
        return 0.5 + 0.5 * std::cos(pi * (t - (length - release)) / release);
    }
    return 1.0;
}

} // namespace

void makeMusic(const std::string& path) {
    LoopBuffer loop;
    // Am, Fmaj7, C, G: six seconds each, the pads overlapping by their release.
    const std::array<std::array<int, 4>, 4> chords{{
        {{-12, -9, -5, 0}},   // A3 C4 E4 A4
        {{-16, -12, -9, -5}}, // F3 A3 C4 E4
        {{-21, -9, -5, -2}},  // C3 C4 E4 G4
        {{-14, -10, -7, -2}}, // G3 B3 D4 G4
    }};
    const std::array<int, 4> roots{{-24, -28, -21, -26}};
    const double chordSeconds = loopSeconds / chords.size();
    const double padSeconds = chordSeconds + 2.5;
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double start = static_cast<double>(c) * chordSeconds;
        for (std::size_t n = 0; n < chords[c].size(); ++n) {
            const double hz = noteHz(chords[c][n]);
            const double pan = 0.3 + 0.4 * static_cast<double>(n) / 3.0;
            loop.add(
                start, padSeconds, pan,
                [hz](double t) {
                    const double vibrato = 1.0 + 0.0015 * std::sin(2 * pi * 0.3 * t);
                    return 0.18 * (std::sin(2 * pi * hz * vibrato * t) +
                                   0.25 * std::sin(4 * pi * hz * t + 0.7) +
                                   0.5 * std::sin(2 * pi * (hz + 0.6) * t));
                },
                [padSeconds](double t) { return padEnvelope(t, padSeconds); });
        }
        const double bassHz = noteHz(roots[c]);
        loop.add(
            start, padSeconds, 0.5,
            [bassHz](double t) { return 0.22 * std::sin(2 * pi * bassHz * t); },
            [padSeconds](double t) { return padEnvelope(t, padSeconds); });
    }
    // A slow, soft bell melody over the pads, on the A minor pentatonic scale.
    const std::array<int, 16> melody{{0, 3, 7, 5, 3, 0, -2, 0, 3, 5, 7, 10, 7, 5, 3, -2}};
    const double step = loopSeconds / melody.size();
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const double hz = noteHz(melody[i]);
        const double pan = i % 2 == 0 ? 0.35 : 0.65;
        loop.add(
            static_cast<double>(i) * step + 0.2, 3.0, pan,
            [hz](double t) {
                return 0.16 * (std::sin(2 * pi * hz * t) + 0.2 * std::sin(2 * pi * 2.01 * hz * t));
            },
            [](double t) {
                return std::min(1.0, t / 0.02) * std::exp(-t / 0.8) *
                       std::min(1.0, (3.0 - t) / 0.3);
            });
    }

    loop.breatheAtSeam(1.2, 0.4);
    const std::vector<std::int16_t> samples = loop.interleaved(0.55);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 2)) {
        std::cerr << "make_assets: cannot write " << path << '\n';
        std::exit(1);
    }
    file.write(samples.data(), samples.size());
}
