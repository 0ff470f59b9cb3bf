// Cubes are made once, at start-up, and lent to each level. They all come back when its scene goes.
#pragma once

#include "game/prelude.h"
#include "game/startup/life_cycle.h"

namespace dorvane {

class PoolOfCutableCubes : public Component, public SingletonInitialization {
 public:
  void Initialize() override;
  /// An inactive cube, for the caller to place and activate. With none free it is an extra one, which is
  /// destroyed after its cut.
  Object& GetCube();
  static void RevertCube(Object& cube);
  int FreeCount() const { return static_cast<int>(_free.size()); }

  Blueprint _cubeObject;
  int _startCount = 0;

 private:
  Object& MakeCube();
  void Refill();

  std::vector<Handle<Object>> _instantiatedCubes, _free;
};

/// Where the cubes of a block sit. It takes them from the pool when the block is created.
class CubesInfo : public Component {
 public:
  void Record(Object& parent, Vec3 position, Quat rotation, Vec3 scale, bool cloningNeeded);
  /// Records the cubes that are below it now, in place of what it held.
  void GetInformationAboutCubes();
  void BuildCubes();

 private:
  void OnCreate() override { BuildCubes(); }

  std::vector<Handle<Object>> _cubeParent;
  std::vector<Vec3> _cubesPosition;
  std::vector<Quat> _cubesRotation;
  std::vector<Vec3> _cubesScale;
  std::vector<bool> _cloningNeeded;
};

}  // namespace dorvane
