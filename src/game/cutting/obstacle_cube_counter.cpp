/*
 * Keeps the number of cuttable things still whole below an obstacle and, when it runs out, calls
 * the IAllCubesCut found on allCubesCutObject. Two such reactions are here: an animation with an
 * event, and a fading glow.
 */
#include "game/cutting/obstacle_cube_counter.h"

#include "engine/animation/animator.h"
#include "game/cutting/cutable_object.h"
#include "game/startup/utils_dorvane.h"
#include "game/utilities/tree_walks.h"

namespace dorvane {

void ObstacleCubeCounter::OnStart() {
  _cubeCount = static_cast<int>(FinderDeepChildren::FindDeepChild<ICutableObject>(Owner()).size());
  if (allCubesCutObject) _allCubesCut = allCubesCutObject->Get<IAllCubesCut>();
  if (!_allCubesCut) {
    UtilsDorvane::LogAndCrash(
        "GameObject allCubesCutObject is either null or it doesn't have IAllCubesCut script attached.");
  }
}

void ObstacleCubeCounter::RemoveCube() {
  // With three cubes, the third call brings the count to 0 and sets off the reaction.
  if (--_cubeCount <= 0 && _allCubesCut) _allCubesCut->FullyCut();
}

void FullCutedObstacle::FullyCut() {
  if (const auto animator = Owner().Get<Animator>(); animator && !_animTrigger.empty()) {
    animator->SetTrigger(_animTrigger);
  }
  RewardEvent.Raise();
}

Routine SetMaterialAfterCut::Glow() {
  constexpr float Dark = 9.9999994e-11f, Fade = 0.05f;
  _objectMesh->SetMaterial(_objectmaterial);
  for (;;) {
    // Each physics step takes away a twentieth of what is left, as in 1, 0.95, 0.9025. That never
    // quite reaches black, so the loop ends at a tiny squared distance.
    const Color left = _objectmaterial->emission - Black;
    if (left.r * left.r + left.g * left.g + left.b * left.b + left.a * left.a < Dark) break;
    _objectmaterial->emission = Lerp(_objectmaterial->emission, Black, Fade);
    co_await PhysicsStep();
  }
}

}  // namespace dorvane
