/*
 * Makes reward diamonds, scatters them and sends them to a target. DiamondFlightManager and
 * DiamondFlightControllerImpl each keep their diamonds in a PendingDiamonds, which places and
 * sends them, and each FlyingDiamond then moves in its own routine. Diamonds stay pending through
 * a burst and are let go once sent with destroyAfter, so a later payout cannot redirect those on
 * their way home. The reference object must be set before points on a circle are drawn.
 */
#include "game/rewards/diamond_flight.h"

#include "engine/ui/ui_rect.h"
#include "game/sound/sound_players.h"

namespace dorvane {
namespace {

// Each step covers only a share of the remaining way, so a share below 1 never quite reaches the
// target; the flight needs a distance at which it counts as arrived.
constexpr float ArrivalDistance = 4;
constexpr float SoundVolume = 0.5f;

float RandomWithin(Vec2 range) { return Use<Random>().Range(range.x, range.y); }

// Moves the reference object and reads its world position back, so that its parent's transform is
// applied to the point. The object stays at the last point drawn.
Vec3 PointOnCircle(Object& reference, float radius, float z) {
  // Whole radians, which still scatter all round.
  const auto angle = static_cast<float>(Use<Random>().Range(0, 360));
  return reference.SetLocalPosition({std::cos(angle) * radius, std::sin(angle) * radius, z}).Position();
}

}  // namespace

void FlyingDiamond::OnEnable() { Owner().SetLocalScale(RandomWithin(_StartSize)); }

void FlyingDiamond::SetInMotion(float gap, bool destroyAfter, Vec3 target, float speed) {
  // The last order holds, even over one that is still waiting out its delay.
  _departure.Stop();
  // Each diamond draws its own delay, so a group sets off spread out. A motion already under way
  // goes on until the delay ends, since it is stopped only inside the callback.
  _departure = After(Seconds(RandomWithin({0, gap})), [=, this] {
    _lastMotion.Stop();
    _lastMotion = StartRoutine(Move(destroyAfter, target, speed));
  });
}

Routine FlyingDiamond::Move(bool destroyAfter, Vec3 target, float speed) {
  while (Distance(Owner().Position(), target) > ArrivalDistance) {
    // The flight slows as it nears the target: at a speed of 0.13, a distance of 100 shrinks to
    // 87, then to about 76, and falls below 4 on the 24th step.
    Owner().SetPosition(Lerp(Owner().Position(), target, speed));
    co_await PhysicsStep();
  }
  // The diamond is only switched off here; destroying the object is left to whoever owns it or its
  // parent.
  if (destroyAfter) Owner().SetActive(false);
}

Object& PendingDiamonds::Add(const Object& prefab, Object& parent) {
  // The copy is kept dormant and off while its transform is reset, and stays hidden until Send()
  // switches it on.
  Object& diamond = prefab.CopyDormant(parent).SetActive(false);
  diamond.SetLocalPosition(Vec3{0}).SetLocalScale(1).SetLocalRotation(NoRotation).Wake();
  _diamonds.emplace_back(diamond);
  return diamond;
}

void PendingDiamonds::SetPosition(Vec3 position) const {
  for (const auto& diamond : _diamonds) diamond->SetPosition(position);
}

void PendingDiamonds::SpreadOnCircle(Object& reference, Vec2 radii) const {
  for (const auto& diamond : _diamonds) {
    // The point is added to where the diamond already stands, so a second call scatters the
    // diamonds further instead of placing them anew.
    diamond->SetPosition(diamond->Position() + PointOnCircle(reference, RandomWithin(radii), 0));
  }
}

void PendingDiamonds::Send(const Flight& flight, const Handle<ISoundController>& sound,
                           const std::function<Vec3(const Object&)>& ownTarget) {
  if (_diamonds.empty()) return;
  if (sound)
    sound->PlaySound(flight.destroyAfter ? CrystalSoundController::Fly : CrystalSoundController::Crumbled,
                     SoundVolume);
  // Compares the squared length, so a target within 0.00001 of the origin counts as zero and
  // cannot be used as a real destination.
  const bool scatters = glm::dot(flight.target, flight.target) < 1e-10f;
  for (const auto& diamond : _diamonds) {
    // Switched on before the target is worked out, because OnEnable draws the scale that
    // `ownTarget` may read.
    diamond->SetActive(true);
    const Vec3 target = scatters ? ownTarget(*diamond) : flight.target;
    diamond->Require<FlyingDiamond>().SetInMotion(flight.gap, flight.destroyAfter, target, flight.speed);
  }
  // Only the list is emptied; the objects fly on. After a burst it is kept, so that the next call
  // gathers the same diamonds.
  if (flight.destroyAfter) Clear();
}

void DiamondFlightManager::OnStart() { _sound = CrystalSoundController::Instance; }

void DiamondFlightManager::OnDisable() {
  // Diamonds made under the owner go with it; only those placed higher up have to be destroyed
  // here.
  if (!onTopOfAll) return;
  _processedDiamonds.Clear();
  for (const auto& diamond : std::exchange(_diamonds, {})) {
    // A handle may be empty by now if its diamond was destroyed with its parent.
    if (diamond) diamond->Destroy();
  }
}

// Climbs from the owner and returns the first object that is switched off, has no UiRect or has no
// parent, which may be the owner itself.
Object& DiamondFlightManager::TopParent() const {
  Object* top = &Owner();
  while (top->IsActiveSelf() && top->Get<UiRect>() && top->Parent()) top = top->Parent().Peek();
  return *top;
}

void DiamondFlightManager::SetDiamonds(int diamondsNumber) {
  for (int count = 0; count < diamondsNumber; ++count) {
    Object& diamond = _processedDiamonds.Add(*_diamondPrefab, onTopOfAll ? TopParent() : Owner());
    if (onTopOfAll) _diamonds.emplace_back(diamond);
  }
}

void DiamondFlightManager::SetDiamondPosOnCircle(float minRadius, float maxRadius) const {
  _processedDiamonds.SpreadOnCircle(*_emptyTransform, {minRadius, maxRadius});
}

void DiamondFlightManager::RunDiamondsFromPoint(Vec3 target, float speed, float gap, bool destroyAfter,
                                                float minRadius, float maxRadius, float zPos) {
  // `maxRadius` alone decides: with a maximum of 0, a `minRadius` that was passed is ignored.
  const Vec2 radii = maxRadius != 0 ? Vec2{minRadius, maxRadius} : _randomRadius;
  // The lambda may capture locals by reference, because Send() calls it before returning and does
  // not keep it.
  _processedDiamonds.Send({target, speed, gap, destroyAfter}, _sound,
                          [&](const Object&) { return GetRandomPointOnCircle(RandomWithin(radii), zPos); });
}

Vec3 DiamondFlightManager::GetRandomPointOnCircle(float radius, float zPos) const {
  return PointOnCircle(*_emptyTransform, radius, zPos);
}

void DiamondFlightControllerImpl::SetDiamonds(int diamondsNumber) {
  for (int count = 0; count < diamondsNumber; ++count) {
    _processedDiamonds.Add(*_diamondPrefab, *_parent).SetPosition(_emptyTransform->Position());
  }
}

void DiamondFlightControllerImpl::SetDiamondPosOnCircle(float minRadius, float maxRadius) {
  _processedDiamonds.SpreadOnCircle(*_emptyTransform, {minRadius, maxRadius});
}

void DiamondFlightControllerImpl::RunDiamondsFromPoint(Vec3 radius, Vec3 target, float speed, float gap,
                                                       bool destroyAfter, float minRadius, float maxRadius,
                                                       float zPos) {
  const Vec2 radii = maxRadius != 0 ? Vec2{minRadius, maxRadius} : Vec2(radius);
  _processedDiamonds.Send({target, speed, gap, destroyAfter}, _soundController, [&](const Object& diamond) {
    // The depth is divided by the diamond's own scale: a `zPos` of -500 at a scale of 0.5 gives
    // -1000.
    return PointOnCircle(*_emptyTransform, RandomWithin(radii), zPos / diamond.LocalScale().x);
  });
}

}  // namespace dorvane
