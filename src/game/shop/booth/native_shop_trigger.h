// The booth that ends some levels in place of a finish. When the hero or his blade crosses into it, the shop
// opens, and he is stood on an upright blade and carried to the booth's middle.
#pragma once

#include "engine/animation/curve.h"
#include "game/layers.h"
#include "game/prelude.h"

namespace dorvane {

class NativeShopTrigger : public Component, public CollisionListener {
 public:
  static constexpr float OptimalPlayerHeight = 16;
  /// How far above the point of his blade the platform stands him.
  static constexpr float OptimalSkinHeight = 3;
  /// Of the platform.
  static constexpr char BeginRotateTransport[] = "BeginRotateTransport";
  static constexpr char BeginMoveTransport[] = "BeginMoveTransport";
  /// Of the camera.
  static constexpr char ShopEnter[] = "ShopEnter";
  static constexpr char ShopExit[] = "ShopExit";

  int shopTypeIndex = 0;
  Handle<Object> midStorePoint, transportPoint;
  Curve moveCubeCurve;

 private:
  enum class State { Waiting, Carrying, Arrived };

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void StandHeroOnPlatform();
  Routine Carry();

  State _state = State::Waiting;
};

/// The booth's purchase effect.
namespace BoothPortal {
inline constexpr char ObjectName[] = "MidPointDefaultStore";
inline constexpr char Trigger[] = "StartPortalEffect";
void Play();
}  // namespace BoothPortal

}  // namespace dorvane
