/*
 * Draws small scenes into an offscreen context and checks the colours of single pixels, and in
 * places the number of draw calls. A test sets up objects, calls Draw to compose the stage, render
 * it and read the picture back, then asks SeenAt for the colour where a world point lands. SeenAt
 * reads the last picture, so a change to the scene shows only after another Draw.
 */
#include "engine/render/renderer.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2 Size{90, 160};
constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// Allows each channel to be off by less than 0.03, about 7 steps of 255, and leaves alpha out.
MATCHER_P(LooksLike, color, "") {
  *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.03f;
}

/// A camera 20 units before the origin, in a black world with no haze.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    camera = Object::Spawn("Camera").SetLocalPosition({0, 0, -20}).Add<Camera>();
    camera->clearColor = Black;
    Use<Stage>().atmosphere = {.fogColor = Black, .hazeHeight = 0, .shadowDistance = 20};
  }

  static MeshRenderer& AddBox(Vec3 position, Vec3 size, Material material) {
    Object& box = Object::Spawn("Box").SetLocalPosition(position).SetLocalScale(size);
    return box.Add<MeshRenderer>(UnitCube(), MakeMaterial(std::move(material)));
  }
  int Draw() {
    const int calls = renderer.Draw(Use<Stage>().Compose(Size));
    picture = renderer.ReadPicture();
    return calls;
  }
  // Gives the colour of whatever is frontmost at that pixel, which need not be the thing at the
  // point. A point without a pixel throws.
  Color SeenAt(Vec3 point) const {
    const glm::ivec2 pixel(camera->ToPixels(point, Size).value());
    return picture.At(pixel.x, pixel.y);
  }

  // Must stay above the renderer, so that it is made before it and destroyed after it.
  OffscreenContext context;
  Renderer renderer;
  Handle<Camera> camera;
  Picture picture;
};

TEST_F(RendererTest, ShowsALeftHandedWorldWithNearThingsInFront) {
  AddBox({2, 3, 0}, Vec3(2), {.tint = Red, .lit = false});
  AddBox({0, 0, 5}, {30, 30, 1}, {.tint = Blue, .lit = false});
  AddBox({2, 3, -2}, {1, 4, 0.1f}, {.tint = Green.WithAlpha(0.5f), .transparent = true, .lit = false});
  AddBox({-2, 3, 0}, Vec3(2), {.tint = Green}).SetEnabled(false);
  Draw();
  // A fixed pixel, right of and above the centre (45, 80). SeenAt could not show a mirrored
  // picture if ToPixels were mirrored in the same way.
  EXPECT_THAT(picture.At(61, 42), LooksLike(Red)) << "+x is right and +y is up";
  EXPECT_THAT(SeenAt({2, 3, -2}), LooksLike(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(SeenAt({-2, 3, 0}), LooksLike(Blue));

  const Ray ray = camera->RayThrough(*camera->ToPixels({2, 3, 0}, Size), Size);
  EXPECT_NEAR(Distance(ray.direction, glm::normalize(Vec3(2, 3, 20))), 0, 1e-4f);
}

TEST_F(RendererTest, LightsFacesByWhereTheyLookEvenWhenMirrored) {
  const Color grey{0.7f, 0.7f, 0.7f, 1};
  // Three negative factors turn the cube's triangles inside out, yet the box fills the same space
  // and must be lit the same.
  for (const Vec3 scale : {Vec3(3, 2, 6), Vec3(-3, -2, -6)}) {
    MeshRenderer& box = AddBox({3, -4, 0}, scale, {.tint = grey});
    Draw();
    const Color top = SeenAt({3, -3, 0}), front = SeenAt({2.5f, -4, -3}), left = SeenAt({1.5f, -4.3f, 0});
    EXPECT_GT(top.r, front.r + 0.03f);
    EXPECT_GT(front.r, left.r + 0.03f);
    EXPECT_GT(top.r, top.b) << "the light is warm";
    EXPECT_GT(left.b, left.r + 0.05f) << "the shade is blue";
    // Hidden so that the next box does not share its place.
    box.SetEnabled(false);
  }
}

TEST_F(RendererTest, FogsWhatIsFarAndShadowsWhatIsBelowACaster) {
  Atmosphere& air = Use<Stage>().atmosphere;
  air = {.towardsSun{0, 1, 0},
         .fogColor = Blue,
         .fogStart = 50,
         .fogEnd = 150,
         .hazeHeight = 0,
         .shadowDistance = 20};
  // The front face is at z = 80, 100 from the camera and so halfway between fog start 50 and end
  // 150: half red, half blue.
  AddBox({0, 10, 80.5f}, {10, 10, 1}, {.tint = Red, .lit = false});
  AddBox({0, -5.5f, 0}, {20, 1, 10}, {.lit = false}).receivesShadows = true;
  AddBox({-2, 0, 0}, Vec3(2), {});
  // With the sun straight overhead each shadow would fall right below its box, so the ground under
  // this one stays white.
  AddBox({2, 0, 0}, Vec3(2), {}).castsShadows = false;
  Draw();
  EXPECT_THAT(SeenAt({0, 10, 80}), LooksLike(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(SeenAt({-2, -5, 0}), LooksLike(air.shadow));
  EXPECT_THAT(SeenAt({2, -5, 0}), LooksLike(White));
}

TEST_F(RendererTest, DrawsCubesOfAnyColoursInOneCallAndSkipsThoseOutOfView) {
  const int emptyCalls = Draw();
  MeshRenderer& unseen = AddBox({500, 0, 0}, Vec3(1), {});
  // A mesh of its own would need a call of its own, so drawing it would raise the count.
  unseen.mesh = CachedMesh("ball", [](MeshBuilder& m) { m.Sphere(1, White); });
  // The cubes fill x from -2 to 2 and y from -50 to 49. The one at the origin is i = 252, even and
  // green; its right neighbour is 253, odd and red.
  for (int i = 0; i < 500; ++i)
    AddBox({i % 5 - 2, i / 5 - 50, 0}, Vec3(1), {.tint = i % 2 ? Red : Green, .lit = false});
  EXPECT_EQ(Draw(), emptyCalls + 1);
  EXPECT_THAT(SeenAt({0, 0, -0.5f}), LooksLike(Green));
  EXPECT_THAT(SeenAt({1, 0, -0.5f}), LooksLike(Red));
}

TEST_F(RendererTest, ACopySharesItsMaterialUntilItTakesItsOwn) {
  MeshRenderer& first = AddBox({-2, 0, 0}, Vec3(1), {.tint = Black, .lit = false});
  MeshRenderer& second = first.Owner().Copy().SetLocalPosition({2, 0, 0}).Require<MeshRenderer>();
  // Set while both still share the material, so both turn red. The blue glow then goes to the
  // second alone, which shows red plus blue.
  first.SharedMaterial()->SetColor("_ColorTint", Red);
  second.OwnMaterial().SetColor("_EmissionColor", Blue);
  Draw();
  EXPECT_THAT(SeenAt({-2, 0, 0}), LooksLike(Red));
  EXPECT_THAT(SeenAt({2, 0, 0}), LooksLike(Color{1, 0, 1}));
  EXPECT_THROW(first.SharedMaterial()->SetColor("_Colour", Red), std::invalid_argument);
}

TEST_F(RendererTest, ShowsSpritesUprightAndFollowsAnEditedTexture) {
  // SVG counts y downwards, so the red quarter is the upper left. At size 6 its middle lies at
  // (-1.5, 1.5).
  const Sprite flag =
      SpriteFromSvg(R"(<svg width="16" height="16"><rect width="8" height="8" fill="red"/></svg>)", 2);
  Object::Spawn("Flag").Add<SpriteRenderer>(flag, Vec2(6));
  Draw();
  EXPECT_THAT(SeenAt({-1.5f, 1.5f, 0}), LooksLike(Red));
  EXPECT_THAT(SeenAt({-1.5f, -1.5f, 0}), LooksLike(Black));
  EXPECT_THAT(SeenAt({1.5f, 1.5f, 0}), LooksLike(Black));

  // Fills alpha too, so the parts that were clear turn opaque white.
  std::ranges::fill(flag.texture->Edit(), 255);
  Draw();
  EXPECT_THAT(SeenAt({1.5f, 1.5f, 0}), LooksLike(White));
}

TEST_F(RendererTest, ShowsTheCurrentWordsOfAWorldText) {
  WorldText& text = Object::Spawn("Sign").Add<WorldText>("I", 8);
  Draw();
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(White));
  text.SetText("");
  Draw();
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(Black));
}

TEST_F(RendererTest, PaintsTheInterfaceInOrderWithItsModelsClipped) {
  Object& panel = Object::Spawn("Panel");
  panel.Add<InterfaceRoot>();
  MeshRenderer& model = AddBox({0, 0, 30}, Vec3(40), {.tint = Green, .lit = false});
  model.Owner().SetParent(panel);
  const TexturePtr white = PaintTexture(1, 1, [](Vec2) { return White; });
  const int emptyCalls = Draw();
  EXPECT_THAT(picture.At(45, 80), LooksLike(Black)) << "the camera leaves the model out";

  Use<Stage>().PaintInterface.Subscribe(panel, [&](DrawList& list) {
    list.AddRect(nullptr, {0, 0, 90, 100}, Red);
    list.PushClip({0, 0, 45, 160});
    // Interface y runs downwards, hence the flip that keeps the model upright. It reaches both
    // sides of x = 45, but the clip cuts the right half, leaving red at (55, 70).
    list.AddModel(model, Compose({45, 80, 0}, NoRotation, {1, -1, 1}));
    list.PopClip();
    list.AddRect(white.get(), {0, 90, 90, 5}, Blue);
    list.AddRect(nullptr, {0, 140, 90, 20}, White);  // Covers nothing, so it joins the first call.
    list.AddRect(nullptr, {0, 90, 10, 5}, White);    // Must not.
  });
  // The four calls are the red rectangle with the separate white one, the model, the textured blue
  // bar, and the white piece that must land on top of the bar.
  EXPECT_EQ(Draw(), emptyCalls + 4);
  EXPECT_THAT(picture.At(35, 70), LooksLike(Green));
  EXPECT_THAT(picture.At(55, 70), LooksLike(Red));
  EXPECT_THAT(picture.At(35, 92), LooksLike(Blue));
  EXPECT_THAT(picture.At(5, 92), LooksLike(White));
  EXPECT_THAT(picture.At(5, 150), LooksLike(White));
}

TEST_F(RendererTest, AnOpaqueLayerOverTheWholeFrameHidesTheWorldAndWhatWasPaintedBefore) {
  AddBox({0, 0, 5}, {300, 300, 1}, {.tint = Red, .lit = false});
  Object& panel = Object::Spawn("Panel");
  Rect layer;
  Color color;
  Use<Stage>().PaintInterface.Subscribe(panel, [&](DrawList& list) {
    list.AddRect(nullptr, {10, 10, 20, 20}, Blue);
    list.AddRect(nullptr, layer, color);
    list.AddRect(nullptr, {0, 0, 10, 10}, Blue);
  });
  struct Case {
    Rect layer;
    Color color;
    Color seenAtTheTop;
  };
  // A layer that lets anything through, or leaves a row uncovered, hides nothing.
  for (const auto& [area, tint, seen] : {Case{{-5, -5, 100, 170}, Green, Green},
                                         Case{{-5, -5, 100, 170}, Green.WithAlpha(0.5f), {0.5f, 0.5f, 0, 1}},
                                         Case{{0, 1, 90, 160}, Green, Red}}) {
    // The painter holds layer and color by reference, so the next Draw uses these values.
    layer = area;
    color = tint;
    const int calls = Draw();
    EXPECT_THAT(picture.At(45, 0), LooksLike(seen));
    EXPECT_THAT(picture.At(5, 5), LooksLike(Blue));
    // True for the first case alone. Pixel (20, 20) lies in the blue square painted before the
    // layer, so green there shows that it was covered.
    if (seen == Green) {
      EXPECT_EQ(calls, 1) << "the layer and what lies on it share a call, and nothing is below";
      EXPECT_THAT(picture.At(20, 20), LooksLike(Green));
    }
  }
}

TEST_F(RendererTest, ParticlesFlyWhereTheyWereThrownAndLeaveTheGamesRandomSourceAlone) {
  // A copy taken before any particle exists. If the particles drew from the game's source, the two
  // would give different numbers at the end.
  Random untouched = Use<Random>();
  Object& emitter = Object::Spawn("Emitter");
  ParticleSystem& system = emitter.Add<ParticleSystem>(ParticleStyle{.burst = 3,
                                                                     .lifetime{1, 1},
                                                                     .speed{4, 4},
                                                                     .direction{1, 0, 0},
                                                                     .spread = 0,
                                                                     .gravity = 16,
                                                                     .size{1, 1},
                                                                     .endSize = 1});
  system.Play();
  // Moved after the burst, to show that particles in flight do not follow their emitter.
  emitter.SetLocalPosition({0, 5, 0});
  RunSeconds(0.5);
  Draw();
  // After half a second at speed 4 and gravity 16, x = 4 * 0.5 = 2 and y = -16 * 0.25 / 2 = -2.
  EXPECT_THAT(SeenAt({2, -2, 0}), LooksLike(White));
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(Black));
  RunSeconds(0.6);
  EXPECT_FALSE(system.IsPlaying());

  system.style.rate = 10;
  system.Play();
  RunSeconds(3);
  // Ends the flow, but particles already out live on for up to a second, and the system counts as
  // playing until they are gone.
  system.Stop();
  EXPECT_TRUE(system.IsPlaying());
  RunSeconds(1.1);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(Use<Random>().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace engine
