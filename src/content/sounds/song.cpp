/*
 * Turns a song's text into one loop of samples. Perform lays the parts on a single Track, echoes
 * them, adds the drums and folds what rings over back onto the start. The chords alone set the
 * length, one bar each; parts and drums repeat over it.
 */
#include "content/sounds/song.h"

#include <map>
#include <stdexcept>

namespace dorvane::synth {
namespace {

constexpr size_t StepsPerBar = 8;

size_t StepCount(const Song& song) { return song.chords.size() * StepsPerBar; }
float StepSeconds(const Song& song) { return 30 / song.beatsPerMinute; }
// Delays odd steps only: at 100 beats a minute a step is 0.3 s, so with a swing of 0.2 step 3
// falls at 3.2 * 0.3 = 0.96 s.
float TimeOf(const Song& song, size_t step) { return (step + (step % 2) * song.swing) * StepSeconds(song); }

void CheckWholeBars(size_t steps) {
  if (steps == 0 || steps % StepsPerBar != 0) throw std::invalid_argument("A bar of a song is not full");
}

void PlayPart(const Song& song, const Part& part, Track& track) {
  std::vector<std::string_view> words = Words(part.steps);
  std::erase(words, "|");
  CheckWholeBars(words.size());

  std::map<std::pair<std::string_view, size_t>, Samples> made;
  for (size_t step = 0; step < StepCount(song); ++step) {
    std::string_view note = words[step % words.size()];
    if (note == "-" || note == ".") continue;
    // A single character is a place in the bar's chord; `at` throws if the chord has no such note.
    if (note.size() == 1) note = Words(song.chords[step / StepsPerBar]).at(note[0] - '0');

    // The count wraps with the pattern, so a "-" at its start lengthens its last note. It ends at
    // the latest on this step's own word, which is not "-".
    size_t held = 1;
    while (words[(step + held) % words.size()] == "-") ++held;
    Samples& sound = made[{note, held}];
    if (sound.empty()) sound = Note(part.instrument, Hertz(note), held * StepSeconds(song) + part.ring);

    constexpr float OffBeat = 0.8f;
    track.Add(TimeOf(song, step), sound, part.level * (step % 2 == 0 ? 1 : OffBeat));
  }
}

void PlayDrum(const Song& song, const Drum& drum, Track& track) {
  constexpr float Soft = 0.5f;
  CheckWholeBars(drum.steps.size());
  for (size_t step = 0; step < StepCount(song); ++step) {
    const char hit = drum.steps[step % drum.steps.size()];
    if (hit != '.') track.Add(TimeOf(song, step), drum.sound, drum.level * (hit == 'x' ? 1 : Soft));
  }
}

}  // namespace

Samples Perform(const Song& song) {
  constexpr float EchoSteps = 1.5f;
  Track track;
  for (const Part& part : song.parts) PlayPart(song, part, track);
  // Has to come before the drums are added, or they would echo too.
  track.Echo(EchoSteps * StepSeconds(song), song.echo);
  for (const Drum& drum : song.drums) PlayDrum(song, drum, track);
  return track.FinishLoop(StepCount(song) * StepSeconds(song));
}

}  // namespace dorvane::synth
