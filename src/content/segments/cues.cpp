/*
 * Makes callbacks for clip events, which look up the hero and the sound controller when they fire.
 */
#include "content/segments/cues.h"

#include "engine/render/particle_system.h"
#include "game/hero/control.h"
#include "game/sound/sound_controller.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content::cue {

Cue Sound(AudioClip clip) {
  return [clip](Object& source) {
    constexpr float Earshot = 75, Loudest = 0.4f;
    const Control& hero = *Control::Instance;
    // Only the distance along x counts: 30 units away gives 1 - 30 / 75 = 0.6, and so 0.4 * 0.6 =
    // 0.24.
    const float nearness = 1 - std::abs(source.Position().x - hero.Owner().Position().x) / Earshot;
    if (nearness > 0 && !hero._finished)
      ToolsFinder::Find().GetSoundController().PlayOneShot(clip, 1, Loudest * nearness);
  };
}

void Burst(Object& object) { object.Require<ParticleSystem>().Play(); }

void Quench(Object& object) { object.Require<ParticleSystem>().Stop(); }

}  // namespace dorvane::content::cue
