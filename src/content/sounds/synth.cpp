/*
 * Computes sounds sample by sample. Note, Glide and Noise return pieces whose ends are already
 * faded; a Track mixes such pieces into one buffer, and Finish or FinishLoop levels it and moves
 * it out, which ends the track's use. Calls on a Track act in order: Echo repeats what has been
 * added so far, and later pieces stay dry.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace dorvane::synth {
namespace {

constexpr float Rate = engine::SampleRate;
constexpr float Pi = std::numbers::pi_v<float>;
/// Partials above this are shrill, and would fold back down when a clip is played at a raised pitch.
constexpr float HighestPartial = 11000;

size_t Count(float seconds) { return static_cast<size_t>(std::lround(seconds * Rate)); }

float Smooth(float t) { return t * t * (3 - 2 * t); }

/// The factor that, applied at each of `count` samples, multiplies by `total` in the end.
double PerSample(double total, size_t count) { return std::pow(total, 1.0 / static_cast<double>(count)); }

// Both ramps are cut to the length of the piece, and a ramp of 0 leaves its end alone. Otherwise
// the outermost sample is multiplied by 0, so the sound meets silence without a step.
void Fade(Samples& samples, size_t in, size_t out) {
  in = std::min(in, samples.size());
  out = std::min(out, samples.size());
  for (size_t i = 0; i < in; ++i) samples[i] *= Smooth(static_cast<float>(i) / in);
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= Smooth(static_cast<float>(i) / out);
}

void ShapeEnds(Samples& piece, float attack) { Fade(piece, Count(attack), piece.size() / 4); }

void ScaleTo(Samples& samples, float peak) {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale from, and the division below would be by zero.
  if (loudest == 0) return;
  const float gain = peak / loudest;
  for (float& sample : samples) sample *= gain;
}

/// Takes out what lies below hearing, which would only push the speaker off centre.
void RemoveRumble(Samples& samples) {
  // Makes `slow` a low-pass at 25 Hz; taking it away from the sample leaves what lies above.
  constexpr float Follow = 2 * Pi * 25 / Rate;
  float slow = 0;
  for (float& sample : samples) {
    slow += Follow * (sample - slow);
    sample -= slow;
    if (std::abs(slow) < 1e-12f) slow = 0;  // Arithmetic on still smaller numbers is very slow.
  }
}

}  // namespace

float Hertz(std::string_view note) {
  // A letter's index is its semitone above C, with dots for the black keys: E is at 4, A at 9.
  constexpr std::string_view Scale = "C.D.EF.G.A.B";
  const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
  const size_t letter = note.empty() || note[0] == '.' ? Scale.npos : Scale.find(note[0]);
  if (letter == Scale.npos || note.size() != (altered ? 3u : 2u) || note.back() < '0' || note.back() > '9') {
    throw std::invalid_argument("Not a note: " + std::string(note));
  }
  // Semitones count from C0: "A4" gives 12 * 4 + 9 = 57 and so 440 Hz, "Bb3" gives 36 + 11 - 1 =
  // 46.
  int semitone = 12 * (note.back() - '0') + static_cast<int>(letter);
  if (altered) semitone += note[1] == '#' ? 1 : -1;
  constexpr int A4 = 57;
  return 440 * std::exp2(static_cast<float>(semitone - A4) / 12);
}

Samples Note(const Instrument& instrument, float hertz, float seconds) {
  Samples piece(Count(seconds));
  for (const Partial& partial : instrument.partials) {
    // Skips the unused slots of the five, and overtones that are too high: for a note of 3000 Hz,
    // Bell's 5.4 partial would lie at 16200.
    if (partial.level == 0 || hertz * partial.ratio > HighestPartial) continue;
    // A fading sine follows from its last two samples, which is many times quicker than calling sin().
    const double turn = 2.0 * Pi * hertz * partial.ratio / Rate;
    const double fade = PerSample(std::exp(-partial.decay), piece.size());
    // Each new sample is this weight times the last one, less `fade` squared times the one before
    // it. Doubles keep the rounding errors of this feedback small over a long note.
    const double weightOfLast = 2 * fade * std::cos(turn);
    double now = 0, next = partial.level * fade * std::sin(turn);
    for (float& sample : piece) {
      sample += static_cast<float>(now);
      const double after = weightOfLast * next - fade * fade * now;
      now = next;
      next = after;
    }
  }
  ShapeEnds(piece, instrument.attack);
  return piece;
}

Samples Glide(const Instrument& instrument, float fromHertz, float toHertz, float seconds) {
  Samples piece(Count(seconds));
  const double slide = PerSample(toHertz / fromHertz, piece.size());
  for (const Partial& partial : instrument.partials) {
    // Tests the higher end of the slide, so that a partial is left out as a whole and does not
    // cross the limit midway.
    if (partial.level == 0 || std::max(fromHertz, toHertz) * partial.ratio > HighestPartial) continue;
    const double fade = PerSample(std::exp(-partial.decay), piece.size());
    double turn = 2.0 * Pi * fromHertz * partial.ratio / Rate, phase = 0, level = partial.level;
    for (float& sample : piece) {
      sample += static_cast<float>(level * std::sin(phase));
      // Adding up the phase keeps the wave unbroken while its pitch moves.
      phase += turn;
      turn *= slide;
      level *= fade;
    }
  }
  ShapeEnds(piece, instrument.attack);
  return piece;
}

Samples Noise(const NoiseShape& shape) {
  Samples piece(Count(shape.seconds));
  const double slide = shape.toHertz > 0 ? PerSample(shape.toHertz / shape.hertz, piece.size()) : 1;
  const double fade = PerSample(std::exp(-shape.decay), piece.size());
  double hertz = shape.hertz, level = 1, bandState = 0, lowState = 0, softened = 0;
  // The seed depends on the shape alone, so a recipe gives the same noise each time. Shapes that
  // share pitch and length start from the same random numbers.
  auto state = static_cast<uint32_t>(shape.hertz * 7919 + shape.seconds * 104729);
  for (float& sample : piece) {
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<int32_t>(state) / 2147483648.0;
    // A state-variable band filter, in the form that stays stable while its pitch moves.
    const double tuning = std::tan(Pi * hertz / Rate);
    const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + 1 / shape.focus));
    bandState = 2 * band - bandState;
    lowState += 2 * tuning * band;
    softened += std::min(1.0, 3 * tuning) * (band - softened);
    sample = static_cast<float>(softened * level);
    hertz *= slide;
    level *= fade;
  }
  ShapeEnds(piece, shape.attack);
  // The filter's loudness varies with pitch and focus; levelling to 1 lets the `level` given to
  // Add mean the same for every noise.
  ScaleTo(piece, 1);
  return piece;
}

Track& Track::Add(float at, const Samples& piece, float level) {
  const size_t start = Count(at);
  // The maximum keeps a short piece from cutting off what is already there. The pointer is taken
  // afterwards, because resizing can move the buffer.
  _samples.resize(std::max(_samples.size(), start + piece.size()));
  float* target = _samples.data() + start;
  for (float sample : piece) *target++ += sample * level;
  return *this;
}

Track& Track::Run(float at, float gap, const Instrument& instrument, std::string_view notes, float seconds,
                  float level) {
  for (std::string_view note : Words(notes)) {
    Add(at, Note(instrument, Hertz(note), seconds), level);
    at += gap;
  }
  return *this;
}

Track& Track::Echo(float delay, float feedback) {
  constexpr float Inaudible = 0.004f, Brightness = 0.4f;
  const size_t distance = Count(delay);
  // Counts the repeats until they fall to 0.004: a feedback of 0.25 gives 5.52 / 1.39 = 3.98, so
  // 4. The feedback has to stay below 1, where the logarithm reaches 0.
  const auto repeats = static_cast<size_t>(std::ceil(std::log(Inaudible) / std::log(feedback)));
  _samples.resize(_samples.size() + distance * repeats);
  float dulled = 0;
  // Reads back samples that already hold echoes, so one pass yields all the repeats, each filtered
  // once more than the last.
  for (size_t i = distance; i < _samples.size(); ++i) {
    dulled += Brightness * (_samples[i - distance] - dulled);
    _samples[i] += dulled * feedback;
  }
  return *this;
}

Samples Track::Finish(float peak) {
  constexpr float Silence = 0.001f, LastFade = 0.008f;
  // The order matters: removing rumble changes the peak, silence is judged on the levelled sound,
  // and the last fade needs the trimmed end.
  RemoveRumble(_samples);
  ScaleTo(_samples, peak);
  while (!_samples.empty() && std::abs(_samples.back()) < Silence) _samples.pop_back();
  Fade(_samples, 0, Count(LastFade));
  return std::move(_samples);
}

Samples Track::FinishLoop(float seconds, float peak) {
  const size_t length = Count(seconds);
  RemoveRumble(_samples);
  // The remainder wraps a tail that is longer than the loop more than once. Nothing is trimmed or
  // faded as in Finish, since that would spoil the length or the seam.
  for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
  ScaleTo(_samples, peak);
  return std::move(_samples);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
    const size_t end = text.find(' ', start);
    // For the last word `end` is npos: substr stops at the end of the text, and the next search
    // finds nothing and ends the loop. The words are views into `text`, which has to outlive them.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

}  // namespace dorvane::synth
