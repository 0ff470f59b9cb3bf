// A fall through rings. Each one that the hero or the blade passes adds to the total, which is paid at the
// bottom.
#pragma once

#include "engine/render/particle_system.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

/// On the mouth of the abyss.
class AbyssFinish : public Component, public CollisionListener {
 public:
  void AddAward(int count) { awardRaised.Raise(_award += count); }
  void Finished();
  void SetCameraPos();
  void RemoveCloseMackgroundObjects();

  int _award = 0;
  Event<> entered;
  Event<int> awardRaised;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  bool _isCamPosReady = false;
};

class CircleController : public Component, public CollisionListener {
 public:
  int _award = 0;
  Handle<ParticleSystem> _particle;
  Handle<Collider> _selfTrigger;
  Handle<Object> _circle;
  Handle<AbyssFinish> _abyssFinish;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// The bottom, which stops the blade.
class AbyssFinishTrigger : public Component, public CollisionListener {
 public:
  Event<> reached;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvane
