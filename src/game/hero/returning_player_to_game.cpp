/*
 * Each recorded swing start goes on a stack. Returning to the previous position takes the newest
 * entry off; returning to the last position leaves the stack alone.
 */
#include "game/hero/returning_player_to_game.h"

#include "engine/render/particle_system.h"
#include "game/sound/background_music.h"

namespace dorvane {

void ReturningPlayerToGameMono::SetLastPosition(Object& currentTransform) {
  _transformHero = currentTransform;
  _lastPosition = _moves.emplace_back(currentTransform.Position());
}

void ReturningPlayerToGameMono::ReturnHeroToPreviousPosition() {
  if (_moves.empty()) return;
  ReturnTo(_moves.back());
  _moves.pop_back();
}

void ReturningPlayerToGameMono::ReturnTo(Vec3 position) {
  RequireObject("LoopHandler").Require<LoopEnable>().PlayLoopWithSoundSettings();
  // The hero's handle is set only by recording an Object, so that must come first.
  _transformHero->SetPosition(position).SetRotation(NoRotation);
}

void ReturnParticle::ReturnParticlePlay() { Owner().Require<ParticleSystem>().Play(); }

}  // namespace dorvane
