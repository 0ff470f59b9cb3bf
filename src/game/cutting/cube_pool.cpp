/*
 * Keeps a fixed roster of cubes in _instantiatedCubes and, in _free, those that are not on loan.
 * CubesInfo borrows cubes through GetCube, and RevertCube takes them back, either after a cut or
 * from Refill when a scene unloads.
 */
#include "game/cutting/cube_pool.h"

#include "engine/scene/scenes.h"
#include "game/cutting/cutable_object.h"
#include "game/utilities/tree_walks.h"

namespace dorvane {

void PoolOfCutableCubes::Initialize() {
  _instantiatedCubes.resize(static_cast<std::size_t>(_startCount));
  Refill();
  // Lent cubes sit under the scene's objects, so they must be fetched before it goes.
  Use<Scenes>().unloading.Subscribe(*this, &PoolOfCutableCubes::Refill);
}

void PoolOfCutableCubes::Refill() {
  for (Handle<Object>& cube : _instantiatedCubes) {
    // An empty handle means a cube not yet made or since destroyed, so one loop serves both the
    // first fill and later repairs.
    if (!cube) {
      cube = MakeCube();
      // An extra cube from GetCube never gets a Pool, and that is how it is told apart after its
      // cut.
      cube->Require<CutableObject>().Pool = this;
      _free.push_back(cube);
    } else if (cube->Parent().Peek() != &Owner()) {
      RevertCube(*cube);
    }
  }
}

Object& PoolOfCutableCubes::MakeCube() {
  // Switched off before the blueprint is applied, because enabling a CutableObject adds it to the
  // level's total.
  return Object::Spawn("Cube", Owner(), [this](Object& cube) { _cubeObject(cube.SetActive(false)); });
}

Object& PoolOfCutableCubes::GetCube() {
  if (_free.empty()) return MakeCube();
  Object& cube = *_free.back();
  _free.pop_back();
  return cube;
}

void PoolOfCutableCubes::RevertCube(Object& cube) {
  auto& cutable = cube.SetActive(false).Require<CutableObject>();
  cutable.Renew();
  if (!cutable.Pool) return;
  cube.SetParent(cutable.Pool->Owner(), Keep::LocalPlace);
  cutable.Pool->_free.emplace_back(cube);
}

// The five lists run in parallel: index i describes one cube in all of them, so they must grow
// together.
void CubesInfo::Record(Object& parent, Vec3 position, Quat rotation, Vec3 scale, bool cloningNeeded) {
  _cubeParent.emplace_back(parent);
  _cubesPosition.push_back(position);
  _cubesRotation.push_back(rotation);
  _cubesScale.push_back(scale);
  _cloningNeeded.push_back(cloningNeeded);
}

void CubesInfo::GetInformationAboutCubes() {
  _cubeParent = {};
  _cubesPosition = _cubesScale = {};
  _cubesRotation = {};
  _cloningNeeded = {};
  for (const auto& cube : FinderDeepChildren::FindDeepChild<CutableObject>(Owner())) {
    const Object& object = cube->Owner();
    Record(*object.Parent(), object.LocalPosition(), object.LocalRotation(), object.LocalScale(),
           cube->CloningNeeded);
  }
}

void CubesInfo::BuildCubes() {
  auto& pool = RequireObject("PoolOfCubes").Require<PoolOfCutableCubes>();
  for (std::size_t i = 0; i < _cubesPosition.size(); ++i) {
    // The parent comes first, as the recorded place, rotation and scale are relative to it.
    Object& cube = pool.GetCube().SetParent(_cubeParent[i], Keep::LocalPlace);
    cube.SetLocalPosition(_cubesPosition[i])
        .SetLocalRotation(_cubesRotation[i])
        .SetLocalScale(_cubesScale[i]);
    auto& cutable = cube.Require<CutableObject>();
    cutable.StayInParent = cutable.CloningNeeded = _cloningNeeded[i];
    // Activated last: on enabling, the cube looks for its obstacle counter among its parents,
    // which must be the block's by then.
    cube.SetActive(true);
  }
}

}  // namespace dorvane
