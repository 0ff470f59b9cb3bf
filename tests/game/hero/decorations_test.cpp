/*
 * Checks MaskObject in a small scene, with frames run so that it does its own work. One test reads
 * the draw order that a mask gives to the renderers it lists, the other drags a mask across a wall
 * with the pointer. Both use one fixture, whose camera turns points of the wall into pixels, so
 * the tests can name places in world units.
 */
#include "game/hero/decorations.h"

#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/ui/pointer.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

/// A camera 20 units before a wall, which fills its view.
class MaskTest : public EngineTest {
 protected:
  MaskTest() {
    // PixelOf() projects with the same 1080 by 1920 size. If the two differed, a press would land
    // beside the point a test names.
    Use<Device>().SetScreen({.width = 1080, .height = 1920});
    Object::Spawn("Camera").SetPosition({0, 0, -20}).Add<Camera>();
    wall->SetLocalScale({200, 200, 1}).Add<BoxCollider>();
  }

  /// Where the camera sees a point of the wall's face.
  static Vec2 PixelOf(Vec3 point) { return Camera::Main()->ToPixels(point, {1080, 1920}).value(); }

  // Initialized before the constructor's body runs, which scales it and adds its collider.
  Handle<Object> wall = Object::Spawn("Wall");
};

TEST_F(MaskTest, DrawsItsObjectsAfterItAndLeavesTheMaterialTheyShare) {
  const MaterialPtr shared = MakeMaterial({.transparent = true});
  Object &masked = Object::Spawn("Masked"), &other = Object::Spawn("Other");
  // Both renderers start with one material, so a mask that changed it in place would move `other`
  // to 3002 as well and fail the last check.
  for (Object* object : {&masked, &other}) object->Add<MeshRenderer>(UnitCube(), shared);
  Object::Spawn("Mask").Add<MaskObject>().ObjMasked = {masked};
  RunFrames(1);
  EXPECT_EQ(masked.Require<MeshRenderer>().SharedMaterial()->renderQueue, 3002);
  EXPECT_EQ(other.Require<MeshRenderer>().SharedMaterial()->renderQueue, DefaultDrawOrder);
}

TEST_F(MaskTest, FollowsThePointerOverWhatItHitsAndStaysWhereThereIsNothing) {
  Object& mask = Object::Spawn("Mask").SetPosition({0, 0, -5});
  mask.Add<MaskObject>();
  const Vec3 face{0, 0, -0.5f};
  Use<Pointer>().Press(PixelOf(face));
  // The distance is measured in all three axes, so the mask must also leave its own depth of -5
  // and come to the face at -0.5.
  for (const Vec3 spot : {face + Vec3{3, 4, 0}, face + Vec3{-6, -2, 0}}) {
    Use<Pointer>().Move(PixelOf(spot));
    RunFrames(2);
    EXPECT_LT(Distance(mask.Position(), spot), 0.01f) << spot.x;
  }
  const Vec3 last = mask.Position();
  wall->Destroy();
  RunFrames(1);
  Use<Pointer>().Move(PixelOf(face));
  RunFrames(2);
  EXPECT_EQ(mask.Position(), last);
}

}  // namespace
}  // namespace dorvane
