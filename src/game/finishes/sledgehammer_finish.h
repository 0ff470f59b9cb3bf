// A strength tester. A strike sends the slider up a tower, knocking its loose blocks off; where it comes to
// rest, the nearest box well below it opens and pays.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/text/world_text.h"
#include "game/prelude.h"

namespace dorvane {

class SledgehammerFinishBox : public Component {
 public:
  void Open();
  void LeftBehind();
  void PlayOpenParticle();
  void IntDiamonds();
  void SetFinalState();

  int _reward = 0;
  bool _multiplication = false;
  std::vector<Handle<WorldText>> _rewardText;
  Blueprint _diamondPref;
  int _diamondObjectCount = 0;
  std::vector<Handle<ParticleSystem>> _openParticle;
  /// The slider has passed it.
  bool Lefted = false;
  bool opened = false;
  Event<> passed, chosen;

 private:
  void OnStart() override;
  Routine Opening();
};

class SledgehammerFinish : public Component {
 public:
  /// 0 sends the slider to the lowest point, 1 to the highest.
  void SetFinish(float powerKf);
  void OpenClosestBox();

  std::vector<Handle<Object>> _cutedBlocks;
  Handle<Object> _highPoint, _lowestPoint, _handle;
  std::vector<Handle<SledgehammerFinishBox>> _boxes;

 private:
  Routine Rise(float powerKf);
  Routine KnockOff();

  bool _opened = false;
};

}  // namespace dorvane
