#include "Audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Tolvaran::Audio {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A mood: chords (root notes with minor/major flavour), tempo and timbre.
struct Mood {
    const char* name;
    std::vector<std::vector<int>> chords;  // MIDI notes of each chord
    double beatsPerMinute;
    int beatsPerChord;
    double padLevel;
    double arpLevel;
    double bassLevel;
    double brightness;  // 0..1: how many harmonics the arpeggio carries
};

// Soft attack and release so notes never click.
double Envelope(double t, double length, double attack, double release) {
    if (t < 0.0 || t > length) return 0.0;
    double a = std::min(1.0, t / attack);
    double r = std::min(1.0, (length - t) / release);
    return a * r;
}

double Voice(double phase, double brightness) {
    // A few odd and even harmonics with falling weights: warm rather than a bare sine.
    double s = std::sin(phase);
    s += brightness * 0.45 * std::sin(2.0 * phase);
    s += brightness * 0.25 * std::sin(3.0 * phase);
    s += brightness * 0.12 * std::sin(5.0 * phase);
    return s / (1.0 + brightness * 0.82);
}

Engine::ClipRef Render(const Mood& mood) {
    double beat = 60.0 / mood.beatsPerMinute;
    double chordLength = beat * mood.beatsPerChord;
    double total = chordLength * static_cast<double>(mood.chords.size());
    int frames = static_cast<int>(total * kRate);
    std::vector<double> mix(frames, 0.0);

    for (std::size_t ci = 0; ci < mood.chords.size(); ++ci) {
        const auto& chord = mood.chords[ci];
        double start = ci * chordLength;
        // Pad: the whole chord, slow swell, slightly detuned pairs for width.
        for (int note : chord) {
            double hz = MidiToHz(note);
            for (int f = 0; f < static_cast<int>(chordLength * kRate); ++f) {
                double t = static_cast<double>(f) / kRate;
                double env = Envelope(t, chordLength, chordLength * 0.35, chordLength * 0.35);
                double p1 = 2.0 * kPi * hz * t;
                double p2 = 2.0 * kPi * hz * 1.003 * t;
                int idx = static_cast<int>(start * kRate) + f;
                if (idx < frames) mix[idx] += mood.padLevel * env * 0.5 * (std::sin(p1) + std::sin(p2)) / chord.size();
            }
        }
        // Bass: the root an octave down on every other beat.
        for (int b = 0; b < mood.beatsPerChord; b += 2) {
            double hz = MidiToHz(chord[0] - 12);
            double noteStart = start + b * beat;
            double length = beat * 1.8;
            for (int f = 0; f < static_cast<int>(length * kRate); ++f) {
                double t = static_cast<double>(f) / kRate;
                int idx = static_cast<int>(noteStart * kRate) + f;
                if (idx >= frames) break;
                mix[idx] += mood.bassLevel * Envelope(t, length, 0.02, length * 0.7) * std::sin(2.0 * kPi * hz * t);
            }
        }
        // Arpeggio: chord tones an octave up, two per beat, plucked.
        int steps = mood.beatsPerChord * 2;
        for (int s = 0; s < steps; ++s) {
            int note = chord[s % chord.size()] + 12 + (s / static_cast<int>(chord.size()) % 2) * 12;
            double hz = MidiToHz(note);
            double noteStart = start + s * beat * 0.5;
            double length = beat * 0.9;
            for (int f = 0; f < static_cast<int>(length * kRate); ++f) {
                double t = static_cast<double>(f) / kRate;
                int idx = static_cast<int>(noteStart * kRate) + f;
                if (idx >= frames) break;
                double env = Envelope(t, length, 0.005, length * 0.95) * std::exp(-t * 4.0);
                mix[idx] += mood.arpLevel * env * Voice(2.0 * kPi * hz * t, mood.brightness);
            }
        }
    }

    // A short feedback echo gives space; it wraps around so the loop stays seamless.
    int delay = static_cast<int>(beat * 0.75 * kRate);
    std::vector<double> wet(mix);
    for (int pass = 0; pass < 2; ++pass)
        for (int f = 0; f < frames; ++f) wet[f] += 0.28 * wet[(f - delay + frames) % frames];

    double peak = 1e-9;
    for (double v : wet) peak = std::max(peak, std::fabs(v));
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = mood.name;
    clip->sampleRate = kRate;
    clip->channels = 1;
    clip->samples.resize(frames);
    for (int f = 0; f < frames; ++f) clip->samples[f] = static_cast<std::int16_t>(wet[f] / peak * 0.8 * 32767.0);
    return clip;
}

}  // namespace

Engine::ClipRef MakeBootMusic() {
    // A calm minor progression: i - VI - III - VII in A minor.
    return Render({"Menu Theme", {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}, 76, 8, 0.55, 0.22, 0.25, 0.3});
}

Engine::ClipRef MakePhase1Music() {
    // Busier and hopeful: I - V - vi - IV in D, a little faster.
    return Render({"Construction Theme", {{50, 54, 57}, {57, 61, 64}, {59, 62, 66}, {55, 59, 62}}, 96, 8, 0.4, 0.3, 0.3, 0.55});
}

Engine::ClipRef MakePhase2Music() {
    // Tense: a minor progression with a flat second colour, faster pulse.
    return Render({"Countdown Theme", {{52, 55, 59}, {53, 57, 60}, {52, 55, 59}, {50, 53, 57}}, 112, 8, 0.35, 0.35, 0.35, 0.7});
}

Engine::ClipRef MakeClickSound() {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = "UI Click";
    clip->sampleRate = kRate;
    clip->channels = 1;
    int frames = kRate * 6 / 100;  // 60 ms
    clip->samples.resize(frames);
    std::uint32_t noise = 0x1234567u;
    for (int f = 0; f < frames; ++f) {
        double t = static_cast<double>(f) / kRate;
        noise = noise * 1664525u + 1013904223u;
        double n = ((noise >> 9) / 8388608.0) - 1.0;
        double tone = std::sin(2.0 * kPi * (1400.0 - 6000.0 * t) * t);
        double env = std::exp(-t * 90.0);
        double v = (0.75 * tone + 0.25 * n) * env;
        clip->samples[f] = static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 0.7 * 32767.0);
    }
    return clip;
}

}  // namespace Tolvaran::Audio
