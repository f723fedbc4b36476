// Build-time generator of the game's placeholder sounds: three short music loops and the camera
// shutter, synthesised from notes so that no audio file is committed. Run by CMake as
//   mdv_soundgen --out <application folder>/sounds
// Output is deterministic (no clock, fixed noise seeds): the same program makes the same bytes.
//
// The loops are written so that they repeat without a seam: every note's tail that runs past the
// end of the loop is mixed back into its beginning. A real sound set replaces these files one by
// one (same names, any WAV the mixer reads).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

double noteFreq(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Deterministic noise in [-1, 1].
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(int32_t(state)) / 2147483648.0f;
    }
};

struct Track {
    std::vector<float> samples;
    bool loops;
    Track(double seconds, bool loop) : samples(size_t(seconds * kRate), 0.0f), loops(loop) {}
    void add(int64_t at, float v) {
        int64_t n = int64_t(samples.size());
        if (loops) {
            samples[size_t(((at % n) + n) % n)] += v;
        } else if (at >= 0 && at < n) {
            samples[size_t(at)] += v;
        }
    }
    // Renders fn(t) for t in [0, dur) seconds starting at `start`, with a short fade at both ends
    // so that no note clicks.
    void note(double start, double dur, float gain, const std::function<double(double)>& fn) {
        int64_t first = int64_t(std::llround(start * kRate));
        int64_t count = int64_t(dur * kRate);
        const double fade = 0.004;
        for (int64_t i = 0; i < count; ++i) {
            double t = double(i) / kRate;
            double edge = std::min({1.0, t / fade, (dur - t) / fade});
            add(first + i, float(fn(t) * edge * gain));
        }
    }
};

// Instruments. Each returns a sound in roughly [-1, 1] as a function of time since the note began.
double pluck(double f, double t) {
    double v = 0;
    for (int k = 1; k <= 6; ++k)
        v += std::sin(2 * kPi * f * k * t) * std::exp(-t * (2.5 + 1.8 * k)) / std::pow(k, 1.3);
    return v * 0.6;
}
double bell(double f, double t) {
    double index = 1.8 * std::exp(-t * 4);
    return std::sin(2 * kPi * f * t + index * std::sin(2 * kPi * f * 3.5 * t)) * std::exp(-t * 2.8);
}
double musicBox(double f, double t) {
    return (std::sin(2 * kPi * f * t) + 0.35 * std::sin(2 * kPi * f * 4 * t) * std::exp(-t * 8)) *
           std::exp(-t * 3.5);
}
double bass(double f, double t) {
    double v =
        std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t) + 0.08 * std::sin(6 * kPi * f * t);
    return v * std::exp(-t * 3.0) * std::min(1.0, t / 0.01);
}
double pad(double f, double t, double dur) {
    double attack = std::min(1.0, t / 0.35);
    double release = std::clamp((dur - t) / 0.45, 0.0, 1.0);
    double v =
        std::sin(2 * kPi * f * t) + std::sin(2 * kPi * f * 1.004 * t) + 0.3 * std::sin(4 * kPi * f * t);
    return v * 0.33 * attack * release;
}
double kick(double t) {
    double phase = 2 * kPi * (45 * t + (120 - 45) / 30.0 * (1 - std::exp(-t * 30)));
    return std::sin(phase) * std::exp(-t * 16);
}

void hat(Track& tr, double start, float gain, uint32_t seed) {
    Noise noise{seed};
    float prev = 0;
    tr.note(start, 0.06, gain, [&](double t) {
        float n = noise.next();
        float high = n - prev;  // first difference: only the hiss remains
        prev = n;
        return high * std::exp(-t * 70);
    });
}

struct Melody {
    double beat;
    int note;
    double beats;
};

struct Chord {
    int bassNote;
    int tones[3];
};

// "Intro", the menu music: a calm C major loop of plucked arpeggios over a pad, with a bell tune.
Track intro() {
    const double beat = 60.0 / 104;
    const Chord chords[] = {{48, {60, 64, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}, {43, {59, 62, 67}}};
    Track tr(16 * beat, true);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = chords[bar];
        double t0 = bar * 4 * beat;
        for (int tone : c.tones) {
            tr.note(t0, 4 * beat, 0.10f, [&](double t) { return pad(noteFreq(tone), t, 4 * beat); });
        }
        const int arp[8] = {c.tones[0], c.tones[1], c.tones[2], c.tones[0] + 12,
                            c.tones[2], c.tones[1], c.tones[0], c.tones[1]};
        for (int i = 0; i < 8; ++i) {
            tr.note(t0 + i * beat / 2, 1.2, 0.22f, [&](double t) { return pluck(noteFreq(arp[i]), t); });
        }
        for (int b : {0, 2}) {
            int n = c.bassNote + (b == 2 ? 7 : 0);
            tr.note(t0 + b * beat, 2 * beat, 0.35f, [&](double t) { return bass(noteFreq(n), t); });
        }
    }
    const Melody tune[] = {{0, 76, 1},  {1, 74, 0.5},  {1.5, 72, 0.5}, {2, 74, 1},
                           {3, 79, 1},  {4, 76, 1.5},  {5.5, 72, .5},  {6, 69, 2},
                           {8, 72, 1},  {9, 74, 0.5},  {9.5, 76, .5},  {10, 77, 1},
                           {11, 76, 1}, {12, 74, 1.5}, {13.5, 71, .5}, {14, 67, 2}};
    for (const Melody& m : tune) {
        tr.note(m.beat * beat, m.beats * beat + 0.6, 0.25f,
                [&](double t) { return bell(noteFreq(m.note), t); });
    }
    return tr;
}

// "OddLevel": brisk D major with a bouncing bass, off-beat chord stabs, kick and hi-hat.
Track oddLevel() {
    const double beat = 60.0 / 128;
    const Chord chords[] = {{38, {62, 66, 69}}, {35, {62, 66, 71}}, {43, {62, 67, 71}}, {45, {61, 64, 69}}};
    Track tr(16 * beat, true);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = chords[bar];
        double t0 = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            tr.note(t0 + b * beat, 0.35, 0.45f, kick);
            hat(tr, t0 + b * beat + beat / 2, 0.18f, uint32_t(bar * 16 + b + 1));
            for (int half = 0; half < 2; ++half) {
                int n = c.bassNote + (half ? 12 : 0);
                tr.note(t0 + (b + half * 0.5) * beat, beat / 2, 0.32f,
                        [&](double t) { return bass(noteFreq(n), t); });
            }
            for (int tone : c.tones) {
                tr.note(t0 + b * beat + beat / 2, 0.25, 0.09f,
                        [&](double t) { return pluck(noteFreq(tone), t); });
            }
        }
    }
    const Melody tune[] = {{0, 74, .5}, {0.5, 76, .5}, {1, 78, 1},   {2.5, 76, .5},  {3, 74, 1},
                           {4, 74, .5}, {4.5, 73, .5}, {5, 71, 1.5}, {6.5, 73, .5},  {7, 74, 1},
                           {8, 79, .5}, {8.5, 78, .5}, {9, 76, 1},   {10, 74, .5},   {10.5, 76, .5},
                           {11, 78, 1}, {12, 76, 1},   {13, 73, .5}, {13.5, 71, .5}, {14, 69, 2}};
    for (const Melody& m : tune) {
        tr.note(m.beat * beat, m.beats * beat + 0.3, 0.30f,
                [&](double t) { return pluck(noteFreq(m.note), t); });
    }
    return tr;
}

// "EvenLevel": a waltz in F major, bass on one, music-box chords on two and three.
Track evenLevel() {
    const double beat = 60.0 / 156;
    const Chord chords[] = {{41, {65, 69, 72}}, {38, {62, 65, 69}}, {46, {65, 70, 74}}, {36, {64, 67, 72}},
                            {41, {65, 69, 72}}, {38, {62, 65, 69}}, {43, {62, 67, 70}}, {36, {64, 67, 72}}};
    Track tr(24 * beat, true);
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[bar];
        double t0 = bar * 3 * beat;
        tr.note(t0, 3 * beat, 0.40f, [&](double t) { return bass(noteFreq(c.bassNote), t); });
        for (int b = 1; b < 3; ++b) {
            for (int tone : c.tones) {
                tr.note(t0 + b * beat, beat, 0.08f, [&](double t) { return musicBox(noteFreq(tone), t); });
            }
        }
    }
    const Melody tune[] = {{0, 81, 2},  {2, 79, 1},  {3, 77, 2},  {5, 74, 1},  {6, 74, 1},  {7, 77, 1},
                           {8, 82, 1},  {9, 79, 3},  {12, 81, 2}, {14, 84, 1}, {15, 81, 2}, {17, 77, 1},
                           {18, 79, 1}, {19, 77, 1}, {20, 74, 1}, {21, 76, 2}, {23, 79, 1}};
    for (const Melody& m : tune) {
        tr.note(m.beat * beat, m.beats * beat + 0.5, 0.28f,
                [&](double t) { return musicBox(noteFreq(m.note), t); });
    }
    return tr;
}

// "CameraSound": a shutter: the sharp click of the blade opening, a short mechanical rattle, and
// the softer click of it closing.
Track cameraSound() {
    Track tr(0.30, false);
    auto click = [&](double start, float gain, double ring, uint32_t seed) {
        Noise noise{seed};
        tr.note(start, 0.012, gain, [&](double t) { return noise.next() * std::exp(-t * 700); });
        tr.note(start, 0.05, gain * 0.5f,
                [&](double t) { return std::sin(2 * kPi * ring * t) * std::exp(-t * 110); });
    };
    click(0.0, 0.9f, 2300, 7);
    // The rattle: noise through a resonator near 3 kHz.
    Noise noise{11};
    double w = 2 * kPi * 3100 / kRate, r = 0.985, y1 = 0, y2 = 0;
    tr.note(0.015, 0.08, 0.06f, [&](double t) {
        double y = noise.next() + 2 * r * std::cos(w) * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        return y * std::sin(kPi * t / 0.08);
    });
    click(0.105, 0.6f, 1700, 13);
    return tr;
}

bool writeWav(const std::filesystem::path& path, const Track& tr) {
    float peak = 1e-6f;
    for (float s : tr.samples) peak = std::max(peak, std::fabs(s));
    const float scale = 0.85f * 32767.0f / peak;
    std::vector<uint8_t> out;
    out.reserve(44 + tr.samples.size() * 2);
    auto put16 = [&](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
    };
    uint32_t dataBytes = uint32_t(tr.samples.size() * 2);
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float s : tr.samples)
        put16(uint32_t(uint16_t(int16_t(std::lround(std::clamp(s * scale, -32767.f, 32767.f))))));
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--out") outDir = argv[i + 1];
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: mdv_soundgen --out DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    struct Item {
        const char* name;
        Track (*make)();
    } items[] = {
        {"Intro", intro}, {"OddLevel", oddLevel}, {"EvenLevel", evenLevel}, {"CameraSound", cameraSound}};
    for (const Item& item : items) {
        std::filesystem::path p = outDir / (std::string(item.name) + ".wav");
        if (!writeWav(p, item.make())) {
            std::fprintf(stderr, "mdv_soundgen: cannot write %s\n", p.c_str());
            return 1;
        }
    }
    return 0;
}
