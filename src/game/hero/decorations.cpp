/*
 * Small scene components that work independently of each other: a head switched by the remote
 * config, a height setter, a pair of portal effects, and a mask that follows the pointer over
 * whatever the pointer's ray hits.
 */
#include "game/hero/decorations.h"

#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/pointer.h"
#include "game/config/remote_config_factory.h"

namespace dorvane {

void WobblingHead::ActiveHead() {
  const auto config = QuillmarRemoteConfigFactory::Create();
  if (!config) throw std::runtime_error("QuillmarConfig is null");
  _wobblingHeadObj->SetActive(config->HeroWobblingHead());
}

void ChangeHeroHeight::ChangeHeight() {
  const Vec3 position = Owner().LocalPosition();
  Owner().SetLocalPosition({position.x, heroHeight, position.z});
}

void EnablePortalParticles::EnablePortals() {
  firstPortal->Play();
  secondPortal->Play();
}

void MaskObject::OnStart() {
  constexpr int AfterTheMask = 3002;
  for (const auto& masked : ObjMasked)
    masked->Require<MeshRenderer>().OwnMaterial().renderQueue = AfterTheMask;
}

// The ray is cast anew each frame and names no layer, unlike the hero's terrain casts. When it
// hits nothing, the mask stays where it last was.
void MaskObject::OnFrame() {
  const auto& screen = Use<Device>().Screen();
  const Ray ray = Camera::Main()->RayThrough(Use<Pointer>().Position(), Vec2(screen.width, screen.height));
  if (const auto hit = Use<Physics>().Raycast(ray)) Owner().SetPosition(hit->point);
}

}  // namespace dorvane
