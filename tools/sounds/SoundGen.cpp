// Sound generator: synthesizes the game's clips as 16-bit mono WAV files, run by the
// build into <build>/assets-gen/Sound/<name>.wav (resource path "Sound/<name>").
//
// To add a clip: add a row to Clips() below: a name and a function returning samples
// in [-1, 1] at kRate. Music loops are whole bars, so they repeat without a seam.
//
// usage: skymerge_soundgen <output dir>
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

namespace fs = std::filesystem;

// Samples per second. It turns seconds into sample counts, sets the phase step of each tone and
// goes into the WAV header, so all clips share it.
constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

using Samples = std::vector<float>;

// A small deterministic noise source (xorshift), so every build writes the same bytes.
struct Noise {
  uint32_t state = 0x9e3779b9u;
  // Dividing the 32-bit state by 2^31 gives 0 to 2, and subtracting 1 moves that to the range -1
  // to 1. The state must not be 0, because shifts and xors of 0 stay 0 and the noise would stop.
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.0f - 1.0f;
  }
};

enum class Wave { Sine, Square, Saw, Triangle };

// Phase is counted in cycles, so only its fraction matters: 2.25 and 0.25 give the same value. The
// triangle runs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5 and back. Square and saw peak at
// 0.6 instead of 1.
float Oscillator(Wave wave, float phase) {
  float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(p * kTau);
    case Wave::Square:
      return p < 0.5f ? 0.6f : -0.6f;
    case Wave::Saw:
      return (2 * p - 1) * 0.6f;
    case Wave::Triangle:
      return 1 - 4 * std::fabs(p - 0.5f);
  }
  return 0;
}

Samples Silence(float seconds) {
  return Samples(std::size_t(seconds * kRate), 0.0f);
}

// Adds a tone sweeping from f0 to f1 Hz at `at` seconds, with a fast attack and an
// exponential decay (`decay` seconds to about a third).
void Tone(Samples& out, float at, float seconds, float f0, float f1, float gain,
          Wave wave = Wave::Sine, float decay = 0) {
  // The buffer grows when needed and is never cut, and samples are added to what is there. Calls
  // can therefore overlap freely to build chords and layers.
  std::size_t start = std::size_t(at * kRate), n = std::size_t(seconds * kRate);
  if (out.size() < start + n) out.resize(start + n, 0.0f);
  float phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    float f = f0 + (f1 - f0) * (t / seconds);
    // The phase is summed sample by sample because the frequency changes. Computing it as f * t
    // would overshoot the sweep: from 1400 to 900 Hz, the pitch heard at the end would be 2 * 900
    // - 1400 = 400 Hz.
    phase += f / kRate;
    // Ramps up over 4 ms, about 88 samples, and down over the last 10 ms, so that the tone does
    // not click at its edges. With decay 0 the level between the ramps stays flat.
    float env = std::min(1.0f, t / 0.004f) * std::min(1.0f, (seconds - t) / 0.01f);
    if (decay > 0) env *= std::exp(-t / decay);
    out[start + i] += Oscillator(wave, phase) * gain * env;
  }
}

// Adds noise, low-passed by `smooth` (0: white, near 1: a rumble), decaying.
void Burst(Samples& out, float at, float seconds, float gain, float smooth, float decay,
           uint32_t seed = 1) {
  Noise noise;
  // Different seeds give different start states and so different noise, while the same seed
  // repeats the same samples. Bursts that overlap should use different seeds.
  noise.state ^= seed * 2654435761u;
  std::size_t start = std::size_t(at * kRate), n = std::size_t(seconds * kRate);
  if (out.size() < start + n) out.resize(start + n, 0.0f);
  float y = 0;
  for (std::size_t i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    // A one-pole low-pass: with smooth 0.75, each output keeps three quarters of the previous one
    // and takes a quarter of the new noise. With 0 the noise passes unchanged.
    y = y * smooth + noise.Next() * (1 - smooth);
    float env =
        std::min(1.0f, t / 0.003f) * std::exp(-t / decay) * std::min(1.0f, (seconds - t) / 0.01f);
    // Strong smoothing also makes the noise quieter, so values above 0.5 get three times the gain;
    // exactly 0.5 does not. Peaks beyond 1 are possible and are clamped in WriteWav.
    out[start + i] += y * gain * env * (smooth > 0.5f ? 3.0f : 1.0f);
  }
}

// Twelve semitones double the frequency: 12 gives 880 Hz, 3 about 523 Hz and -9 about 262 Hz.
float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f);
}

// A music loop: `bars` bars of 4 beats over a chord progression (roots in semitones from
// A4), with a bass on each beat and an arpeggio in eighths.
Samples Music(float bpm, std::vector<int> roots, Wave lead, int bars, float gain) {
  // roots must not be empty, since the bar number is taken modulo its size. At 112 bpm a beat
  // lasts about 0.536 s, so 8 bars of 4 beats give a loop of about 17.1 s.
  float beat = 60.0f / bpm;
  float length = beat * 4 * float(bars);
  Samples out = Silence(length);
  for (int bar = 0; bar < bars; ++bar) {
    int root = roots[std::size_t(bar) % roots.size()];
    // The second chord of the progression is the minor one, wherever its root lies, so the order
    // of roots matters to the harmony.
    bool minor = (bar % roots.size()) == 1;
    int third = minor ? 3 : 4;
    int arp[8] = {0, third, 7, 12, 7, third, 0, 7};
    for (int b = 0; b < 4; ++b) {
      float at = (float(bar) * 4 + float(b)) * beat;
      Tone(out, at, beat * 0.9f, Note(root - 24), Note(root - 24), gain * 0.9f, Wave::Triangle,
           beat * 0.5f);
    }
    for (int e = 0; e < 8; ++e) {
      float at = (float(bar) * 4 + float(e) * 0.5f) * beat;
      Tone(out, at, beat * 0.45f, Note(root + arp[e]), Note(root + arp[e]), gain * 0.45f, lead,
           beat * 0.3f);
    }
    // A soft pad of the chord through the bar.
    for (int k : {0, third, 7}) {
      Tone(out, float(bar) * 4 * beat, beat * 3.95f, Note(root + k - 12), Note(root + k - 12),
           gain * 0.12f, Wave::Sine, beat * 3);
    }
  }
  // The tones above end before the last bar does: in an 8-bar loop the final pad stops at beat
  // 31.95 of 32. This line holds the loop to whole bars even if a longer tone is added.
  out.resize(std::size_t(length * kRate));
  return out;
}

// The name becomes the file name. The samples are not made until main calls make, so one clip at a
// time is held in memory.
struct Clip {
  std::string name;
  std::function<Samples()> make;
};

// Names must be unique, because main would write a second clip of the same name over the first.
std::vector<Clip> Clips() {
  return {
      {"button",
       [] {
         Samples s;
         Tone(s, 0, 0.06f, 1400, 900, 0.5f, Wave::Sine, 0.02f);
         return s;
       }},
      {"popup",
       [] {
         Samples s;
         Tone(s, 0, 0.16f, 300, 700, 0.45f, Wave::Sine, 0.06f);
         return s;
       }},
      {"notenough",
       [] {
         Samples s;
         Tone(s, 0, 0.14f, 330, 320, 0.35f, Wave::Square, 0.1f);
         Tone(s, 0.16f, 0.2f, 247, 240, 0.35f, Wave::Square, 0.12f);
         return s;
       }},
      {"payment",
       [] {
         Samples s;
         Tone(s, 0, 0.09f, 1318, 1318, 0.4f, Wave::Square, 0.05f);
         Tone(s, 0.08f, 0.3f, 1760, 1760, 0.4f, Wave::Sine, 0.12f);
         Burst(s, 0, 0.08f, 0.2f, 0.0f, 0.03f);
         return s;
       }},
      {"coin",
       [] {
         Samples s;
         Tone(s, 0, 0.25f, 1976, 1976, 0.4f, Wave::Sine, 0.08f);
         Tone(s, 0.05f, 0.3f, 2637, 2637, 0.35f, Wave::Sine, 0.1f);
         return s;
       }},
      {"getcoin",
       [] {
         Samples s;
         Tone(s, 0, 0.08f, 988, 988, 0.4f, Wave::Square, 0.04f);
         Tone(s, 0.07f, 0.3f, 1319, 1319, 0.4f, Wave::Square, 0.1f);
         return s;
       }},
      {"getcoins",
       [] {
         Samples s;
         for (int k = 0; k < 5; ++k)
           Tone(s, 0.09f * float(k), 0.25f, 1319.0f + 120.0f * float(k),
                1319.0f + 120.0f * float(k), 0.3f, Wave::Sine, 0.08f);
         return s;
       }},
      {"getdiamond",
       [] {
         Samples s;
         int notes[4] = {12, 16, 19, 24};
         for (int k = 0; k < 4; ++k)
           Tone(s, 0.06f * float(k), 0.35f, Note(notes[k] + 12), Note(notes[k] + 12), 0.3f,
                Wave::Triangle, 0.12f);
         return s;
       }},
      {"getitem",
       [] {
         Samples s;
         Tone(s, 0, 0.22f, 500, 1500, 0.4f, Wave::Triangle, 0.12f);
         return s;
       }},
      {"shine",
       [] {
         Samples s;
         Noise n;
         for (int k = 0; k < 7; ++k) {
           // Maps the noise from -1..1 to 0..1, which gives pitches from 2000 to 3500 Hz. The
           // generator starts from its default state, so the pitches are the same on each run.
           float f = 2000.0f + 1500.0f * (n.Next() * 0.5f + 0.5f);
           Tone(s, 0.07f * float(k), 0.2f, f, f, 0.18f, Wave::Sine, 0.06f);
         }
         return s;
       }},
      {"change",
       [] {
         Samples s;
         Burst(s, 0, 0.3f, 0.5f, 0.3f, 0.12f);
         Tone(s, 0, 0.3f, 300, 900, 0.15f, Wave::Sine, 0.15f);
         return s;
       }},
      {"fit",
       [] {
         Samples s;
         Tone(s, 0, 0.1f, 523, 523, 0.4f, Wave::Triangle, 0.06f);
         Tone(s, 0.09f, 0.25f, 784, 1046, 0.4f, Wave::Triangle, 0.1f);
         return s;
       }},
      {"drop",
       [] {
         Samples s;
         Tone(s, 0, 0.2f, 700, 200, 0.45f, Wave::Sine, 0.08f);
         return s;
       }},
      {"fallbox",
       [] {
         Samples s;
         Tone(s, 0, 0.3f, 160, 60, 0.7f, Wave::Sine, 0.1f);
         Burst(s, 0, 0.12f, 0.3f, 0.6f, 0.05f);
         return s;
       }},
      {"openbox",
       [] {
         Samples s;
         Burst(s, 0, 0.1f, 0.4f, 0.2f, 0.04f);
         for (int k = 0; k < 3; ++k)
           Tone(s, 0.08f + 0.07f * float(k), 0.3f, Note(15 + 4 * k), Note(15 + 4 * k), 0.3f,
                Wave::Triangle, 0.1f);
         return s;
       }},
      {"newplane",
       [] {
         Samples s;
         int notes[5] = {3, 7, 10, 15, 22};
         for (int k = 0; k < 5; ++k)
           Tone(s, 0.12f * float(k), k == 4 ? 0.7f : 0.2f, Note(notes[k]), Note(notes[k]), 0.35f,
                Wave::Square, 0.15f);
         return s;
       }},
      {"victory",
       [] {
         Samples s;
         int notes[4] = {3, 7, 10, 15};
         for (int k = 0; k < 4; ++k)
           Tone(s, 0.15f * float(k), k == 3 ? 0.8f : 0.18f, Note(notes[k]), Note(notes[k]), 0.35f,
                Wave::Square, 0.2f);
         Tone(s, 0.45f, 0.8f, Note(-9), Note(-9), 0.3f, Wave::Triangle, 0.4f);
         return s;
       }},
      {"clock",
       [] {
         Samples s;
         Tone(s, 0, 0.05f, 2200, 2000, 0.35f, Wave::Square, 0.01f);
         return s;
       }},
      {"wheel",
       [] {
         Samples s;
         float at = 0, gap = 0.05f;
         // Each gap is 7% longer than the one before: 0.05 s, 0.0535 s, 0.0572 s and so on. The
         // ticks slow down like a wheel coming to rest, 23 of them, the last at about 2.45 s.
         while (at < 2.5f) {
           Tone(s, at, 0.03f, 1800, 1700, 0.3f, Wave::Square, 0.008f);
           at += gap;
           gap *= 1.07f;
         }
         return s;
       }},
      {"warning1",
       [] {
         Samples s;
         Tone(s, 0, 0.25f, 880, 880, 0.35f, Wave::Square);
         return s;
       }},
      {"warning2",
       [] {
         Samples s;
         for (int k = 0; k < 2; ++k) Tone(s, 0.3f * float(k), 0.2f, 880, 660, 0.35f, Wave::Square);
         return s;
       }},
      {"warning3",
       [] {
         Samples s;
         for (int k = 0; k < 3; ++k)
           Tone(s, 0.25f * float(k), 0.18f, 990, 990, 0.35f, Wave::Square);
         return s;
       }},
      {"sprint",
       [] {
         Samples s;
         Burst(s, 0, 0.6f, 0.4f, 0.1f, 0.4f);
         Tone(s, 0, 0.6f, 200, 800, 0.25f, Wave::Saw, 0.4f);
         return s;
       }},
      {"rush",
       [] {
         Samples s;
         Burst(s, 0, 0.8f, 0.5f, 0.2f, 0.5f, 3);
         Tone(s, 0, 0.8f, 150, 600, 0.2f, Wave::Saw, 0.5f);
         return s;
       }},
      {"missile",
       [] {
         Samples s;
         Burst(s, 0, 0.6f, 0.45f, 0.05f, 0.3f, 5);
         Tone(s, 0, 0.5f, 1200, 300, 0.2f, Wave::Saw, 0.3f);
         return s;
       }},
      {"hitbrick",
       [] {
         Samples s;
         Tone(s, 0, 0.05f, 600, 400, 0.3f, Wave::Square, 0.015f);
         Burst(s, 0, 0.04f, 0.2f, 0.0f, 0.015f);
         return s;
       }},
      {"break1",
       [] {
         Samples s;
         Burst(s, 0, 0.25f, 0.6f, 0.3f, 0.08f, 7);
         Tone(s, 0, 0.15f, 180, 80, 0.4f, Wave::Sine, 0.06f);
         return s;
       }},
      {"break2",
       [] {
         Samples s;
         Burst(s, 0, 0.35f, 0.6f, 0.5f, 0.12f, 9);
         Tone(s, 0, 0.2f, 140, 60, 0.45f, Wave::Sine, 0.08f);
         return s;
       }},
      {"tnt",
       [] {
         Samples s;
         Burst(s, 0, 0.9f, 0.8f, 0.7f, 0.3f, 11);
         Tone(s, 0, 0.5f, 90, 40, 0.6f, Wave::Sine, 0.2f);
         return s;
       }},
      {"bossdeath",
       [] {
         Samples s;
         // The bursts start every 0.25 s but last 0.9 s, so they overlap; seeds 13 to 16 keep them
         // from being copies of each other. The last one ends at 1.65 s, after the tone below.
         for (int k = 0; k < 4; ++k)
           Burst(s, 0.25f * float(k), 0.9f, 0.6f, 0.75f, 0.3f, uint32_t(13 + k));
         Tone(s, 0, 1.5f, 100, 30, 0.5f, Wave::Sine, 0.6f);
         return s;
       }},
      {"shoot",
       [] {
         Samples s;
         Tone(s, 0, 0.08f, 1600, 500, 0.25f, Wave::Square, 0.03f);
         return s;
       }},
      {"explosion",
       [] {
         Samples s;
         Burst(s, 0, 0.6f, 0.7f, 0.6f, 0.2f, 17);
         Tone(s, 0, 0.3f, 120, 50, 0.5f, Wave::Sine, 0.12f);
         return s;
       }},
      {"merge",
       [] {
         Samples s;
         Tone(s, 0, 0.1f, 523, 523, 0.4f, Wave::Triangle, 0.06f);
         Tone(s, 0.09f, 0.25f, 784, 1046, 0.4f, Wave::Triangle, 0.1f);
         return s;
       }},
      // Music: C major, A minor, F, G and relatives, at different tempos and leads.
      {"bgm1",
       [] {
         // Four roots over 8 bars play the progression twice, and the same holds for the three
         // loops below.
         return Music(112, {3, 0, -4, -2}, Wave::Triangle, 8, 0.22f);
       }},
      {"bgm2-1",
       [] {
         return Music(132, {-2, -5, -9, -7}, Wave::Square, 8, 0.16f);
       }},
      {"bgm3",
       [] {
         return Music(96, {0, -3, -7, -5}, Wave::Sine, 8, 0.25f);
       }},
      {"bgm5",
       [] {
         return Music(144, {5, 2, -2, 0}, Wave::Saw, 8, 0.15f);
       }},
  };
}

// WAV stores numbers with the low byte first. Writing byte by byte gives that order on any host.
void Put16(std::ofstream& out, uint16_t v) {
  out.put(char(v & 0xff)).put(char(v >> 8));
}
void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, uint16_t(v & 0xffff));
  Put16(out, uint16_t(v >> 16));
}

bool WriteWav(const fs::path& file, const Samples& samples) {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  uint32_t bytes = uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: the header has 44 bytes in all, so 36 of them
  // count along with the sample data.
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  // Bytes per second: 22050 samples of 2 bytes make 44100. The next two fields, 2 bytes per frame
  // and 16 bits per sample, must agree with it.
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (float v : samples) {
    // Clamping comes first so that loud mixes flatten at the limit instead of wrapping round in 16
    // bits. A sample of 1.7 becomes 32000 and -0.5 becomes -16000, which the cast to uint16_t
    // stores as 49536.
    auto s = int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000));
    Put16(out, uint16_t(s));
  }
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
    return 2;
  }
  fs::path dir = fs::path(argv[1]) / "Sound";
  fs::create_directories(dir);
  bool ok = true;
  for (const Clip& clip : Clips()) {
    fs::path file = dir / (clip.name + ".wav");
    // A clip that cannot be written does not stop the rest; the failure shows in the exit status,
    // which is 1 here and 2 for wrong usage.
    if (!WriteWav(file, clip.make())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
