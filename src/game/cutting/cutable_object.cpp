#include "game/cutting/cutable_object.h"

#include "engine/render/mesh_renderer.h"
#include "game/config/remote_config_factory.h"
#include "game/cutting/cube_pool.h"
#include "game/cutting/cutting_level_progress.h"
#include "game/cutting/obstacle_cube_counter.h"
#include "game/hero/control.h"
#include "game/hero/stick.h"

namespace dorvane {
namespace {

constexpr float FlightTime = 3;
constexpr float CutColliderSize = 0.3f;
/// The camera is behind the hero as well as beside him. Thrown straight across, the halves would hide him.
const Vec3 TowardsCamera{-26, 0, 0};

/// The halves lie on either side of the blade, with a slit between them.
void PlaceHalf(Object& half, float side) {
  const Vec3 position = half.Position();
  half.SetPosition({position.x, position.y, side * half.LocalScale().z / 1.9f});
}

}  // namespace

void CutableObject::OnEnable() {
  _obstacleCubeCounter = Owner().GetInParents<ObstacleCubeCounter>();
  _cuttingLevelProgress = RequireObject("GameManager").Require<CuttingLevelProgress>();
  InitialTotalCubeValue();
}

void CutableObject::InitialTotalCubeValue() { _cuttingLevelProgress->AddTotalCubes(); }

void CutableObject::CutObject() {
  if (_obstacleCubeCounter) _obstacleCubeCounter->RemoveCube();
}

void CutableObject::Renew() {
  Cut = false;
  // A returned cube must be a trigger again, or the blade bounces off it.
  Owner().SetLayer(layer::Sensor).Require<BoxCollider>().SetSize(Vec3{1}).SetTrigger();
  if (rigidBody) rigidBody->SetEnabled(false);
}

void CutableObject::OnTriggerEnter(Collider& other) {
  if (Cut || !other.HasTag(tag::Player)) return;
  Owner().Require<BoxCollider>().SetSize(Vec3{CutColliderSize}).SetTrigger(false);
  Cut = true;
  StartRoutine(BeginCut());
  _cuttingLevelProgress->AddCurrentCubes();
}

Routine CutableObject::BeginCut() {
  co_await PhysicsStep();
  if (!QuillmarRemoteConfigFactory::Create()->OptimizedSlicing()) Halve();
  if (!rigidBody) rigidBody = Owner().Add<Body>(1);
  rigidBody->angularDrag = 9;
  rigidBody->SetEnabled(true);
  Owner().SetParent(nullptr);
  rigidBody->AddForce(Stick::Instance->CanDriveIn ? Vec3{0, 5000, -6000} : Vec3{0, 2000, -3000});
  // Thrown all alike, the halves would fly off as one slab. The tumble comes from the cube's place, not from
  // the game's random source.
  const Vec3 place = Owner().Position();
  rigidBody->SetAngularVelocity(glm::sin(Vec3{place.y * 7.3f, place.x * 5.1f, place.x + place.y * 3.7f}) *
                                6.0f);
  rigidBody->SetVelocity(glm::sin(Vec3{place.y * 4.1f + place.x, place.x * 9.7f + place.y, 0}) * 7.0f +
                         TowardsCamera);

  co_await PhysicsStep();
  Owner().SetLayer(Stick::Instance->CanDriveIn ? layer::Default : layer::Debris);
  CutObject();
  Stick::Instance->SetDrag(Distance(Control::Instance->Owner().Position(), Owner().Position()));

  co_await Seconds(FlightTime);
  Pool ? PoolOfCutableCubes::RevertCube(Owner()) : Owner().Destroy();
}

void CutableObject::Halve() {
  Owner().SetLocalScale(Owner().LocalScale() * Vec3{1, 1, 0.5f});
  PlaceHalf(Owner(), -1);
  if (CloningNeeded) LeaveHalfInPlace();
}

/// Nothing ever touches or moves this half, so a look is all that it needs.
void CutableObject::LeaveHalfInPlace() {
  const Object& cube = Owner();
  const auto& look = cube.Require<MeshRenderer>();
  Object& half =
      Object::Spawn("Half", cube.Parent()).SetLayer(layer::Debris).SetLocalScale(cube.LocalScale());
  half.SetPosition(cube.Position()).SetRotation(cube.Rotation());
  PlaceHalf(half, 1);
  half.Add<MeshRenderer>(look.mesh, material ? material : look.SharedMaterial());
  if (!StayInParent) half.SetParent(nullptr);
}

}  // namespace dorvane
