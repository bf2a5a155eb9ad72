#include "Effects.hpp"

#include "Tones.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

namespace {

// The music peaks at 0.55 of full scale; every effect stays well under it.
constexpr double effectPeak = 0.4;

// A clip of seconds, built by adding sounds at times within it.
class Clip {
  public:
    explicit Clip(double seconds) : samples(static_cast<std::size_t>(seconds * sampleRate)) {}

    // sound(t) for t in seconds from start, as long as it fits in the clip.
    void add(double start, double seconds, const std::function<double(double)>& sound) {
        const auto first = static_cast<std::size_t>(start * sampleRate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * sampleRate); ++i) {
            if (first + i < samples.size()) {
                samples[first + i] += sound(static_cast<double>(i) / sampleRate);
            }
        }
    }

    void write(const std::string& path) const {
        double loudest = 1e-9;
        for (const double s : samples) {
            loudest = std::max(loudest, std::abs(s));
        }
        std::vector<std::int16_t> pcm(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The last milliseconds fade to nothing: no click where the clip stops.
            const double tail = std::min(1.0, static_cast<double>(samples.size() - i) / 220.0);
            pcm[i] = static_cast<std::int16_t>(
                std::lround(samples[i] / loudest * effectPeak * tail * 32767));
        }
        sf::OutputSoundFile file;
        if (!file.openFromFile(path, sampleRate, 1)) {
            std::cerr << "make_assets: cannot write " << path << '\n';
            std::exit(1);
        }
        file.write(pcm.data(), pcm.size());
    }

  private:
    std::vector<double> samples;
};

// A soft bell like the music's melody: a quick attack and a decay of decay seconds.
std::function<double(double)> bell(double hz, double decay) {
    return [hz, decay](double t) {
        return std::min(1.0, t / 0.005) * std::exp(-t / decay) *
               (std::sin(2 * pi * hz * t) + 0.2 * std::sin(2 * pi * 2.01 * hz * t));
    };
}

// A sine whose pitch glides from fromHz to toHz over seconds.
std::function<double(double)> glide(double fromHz, double toHz, double seconds) {
    return [fromHz, toHz, seconds](double t) {
        const double k = std::log(toHz / fromHz) / seconds;
        const double phase = 2 * pi * fromHz * (std::exp(k * t) - 1) / k;
        const double envelope = std::sin(pi * std::min(t / seconds, 1.0));
        return envelope * std::sin(phase);
    };
}

// A deterministic noise: the same bytes on every run.
double noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

} // namespace

void makeEffects(const std::string& folder) {
    { // A cell swallows glucose: a short gulp gliding down.
        Clip clip(0.18);
        clip.add(0, 0.16, glide(noteHz(7), noteHz(-5), 0.16));
        clip.write(folder + "/swallow.ogg");
    }
    { // ATP paid out: two bright bells a fifth apart, E6 and B6.
        Clip clip(0.45);
        clip.add(0, 0.45, bell(noteHz(19), 0.12));
        clip.add(0.05, 0.4, bell(noteHz(26), 0.1));
        clip.write(folder + "/atp.ogg");
    }
    { // A division starts: a bubble gliding up with a wobble, as a cell that splits.
        Clip clip(0.4);
        double phase = 0;
        clip.add(0, 0.38, [&phase](double t) {
            const double wobble = 1.0 + 0.04 * std::sin(2 * pi * 18 * t);
            const double hz = noteHz(-12) * std::pow(noteHz(3) / noteHz(-12), t / 0.38) * wobble;
            phase += 2 * pi * hz / sampleRate;
            return std::sin(pi * t / 0.38) * std::sin(phase);
        });
        clip.write(folder + "/division.ogg");
    }
    { // A cell's life runs out: two soft falling notes, A4 then E4.
        Clip clip(0.6);
        clip.add(0, 0.3, bell(noteHz(0), 0.12));
        clip.add(0.18, 0.42, bell(noteHz(-5), 0.16));
        clip.write(folder + "/expiry.ogg");
    }
    { // Not enough ATP: a low double buzz.
        Clip clip(0.32);
        for (const double start : {0.0, 0.16}) {
            clip.add(start, 0.13, [](double t) {
                const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (0.13 - t) / 0.03);
                const double hz = noteHz(-26);
                return envelope * (std::tanh(3 * std::sin(2 * pi * hz * t)) +
                                   0.5 * std::sin(2 * pi * (hz * 1.06) * t));
            });
        }
        clip.write(folder + "/refusal.ogg");
    }
    { // The boss is hurt: a dull tick, a thump under a breath of noise.
        Clip clip(0.09);
        std::uint32_t state = 20261216u;
        clip.add(0, 0.09, [&state](double t) {
            const double thump = std::exp(-t / 0.02) * std::sin(2 * pi * noteHz(-29) * t);
            return thump + 0.35 * std::exp(-t / 0.008) * noise(state);
        });
        clip.write(folder + "/boss-hurt.ogg");
    }
    { // Won: the A major arpeggio rising, its last note held.
        Clip clip(0.95);
        const int notes[] = {-12, -8, -5, 0};
        for (int i = 0; i < 4; ++i) {
            clip.add(0.12 * i, 0.95 - 0.12 * i, bell(noteHz(notes[i]), i == 3 ? 0.3 : 0.15));
        }
        clip.write(folder + "/won.ogg");
    }
    { // Lost: the A minor arpeggio falling, slower.
        Clip clip(0.98);
        const int notes[] = {0, -5, -9, -12};
        for (int i = 0; i < 4; ++i) {
            clip.add(0.16 * i, 0.98 - 0.16 * i, bell(noteHz(notes[i]), i == 3 ? 0.3 : 0.14));
        }
        clip.write(folder + "/lost.ogg");
    }
    // Last: each file's stream takes its serial number from the C library's generator, so a new
    // effect written before the others would change their bytes.
    { // ATP runs low: two soft pulses of a tone falling a semitone, as a heartbeat that warns.
        Clip clip(0.42);
        for (const double start : {0.0, 0.2}) {
            clip.add(start, 0.18, [](double t) {
                const double envelope = std::min(1.0, t / 0.008) * std::exp(-t / 0.06);
                const double hz = noteHz(3) * std::pow(noteHz(2) / noteHz(3), t / 0.18);
                return envelope * (std::sin(2 * pi * hz * t) + 0.3 * std::sin(2 * pi * 2 * hz * t));
            });
        }
        clip.write(folder + "/low-atp.ogg");
    }
}
