// What the finishes' events and clips set off: `gate.entered.Bind(focus, cue::Watch)`.
#pragma once

#include "content/scenes/vantage.h"
#include "engine/audio/audio_clip.h"

namespace dorvane::content::cue {

void Sound(const AudioClip& clip);
/// Heard only if the hero is near the source.
void SoundAt(Object& source, AudioClip clip);

/// Chooses the finish's view, which the camera's drum position then stands for.
void SetView(const Vantage& view);
/// The camera glides to that view of `focus`.
void Watch(Object& focus);

// These act on the level. The object is only there for the event to be bound to.

/// The hero has won: he celebrates, takes no more touches and can no longer fail.
void Cheer(Object&);
/// The hero lets go of the blade.
void FreeHero(Object&);
/// The road may lie so low that a finish reaches down into the fail zone.
void DisarmFailZone(Object&);
/// A throw's force is fixed, so the blade's mass is what fits its range to a field.
void WeighBlade(Object&, float mass);
/// Less of it makes a flight last long enough to be enjoyed. The next level restores it.
void SetGravity(Object&, float pull);

}  // namespace dorvane::content::cue
