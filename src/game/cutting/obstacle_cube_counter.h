// Counts the cuttable things of an obstacle, and says when the last has been cut.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace dorvane {

class IAllCubesCut {
 public:
  virtual ~IAllCubesCut() = default;
  virtual void FullyCut() = 0;
};

class ObstacleCubeCounter : public Component {
 public:
  void RemoveCube();
  Handle<Object> allCubesCutObject;

 private:
  void OnStart() override;
  int _cubeCount = 0;
  Handle<IAllCubesCut> _allCubesCut;
};

/// Sets a trigger of its object's animator, and raises an event.
class FullCutedObstacle : public Component, public IAllCubesCut {
 public:
  void FullyCut() override;
  std::string _animTrigger;
  Event<> RewardEvent;
};

/// Gives a model a glowing material, and lets the glow die down.
class SetMaterialAfterCut : public Component, public IAllCubesCut {
 public:
  void FullyCut() override { StartRoutine(Glow()); }
  Handle<MeshRenderer> _objectMesh;
  MaterialPtr _objectmaterial;

 private:
  Routine Glow();
};

}  // namespace dorvane
