/*
 * Hangs four sprites on one child of the camera holder, so they keep their distance as it moves.
 * The skyline goes to the world chooser and the other three to the colour changer, which also
 * receives the lists of tints.
 */
#include "content/scenes/sky.h"

#include "content/models/ground.h"
#include "engine/render/particle_system.h"

namespace dorvane::content {

void AddSky(Object& cameraHolder, WorldChose& world, ColorChanger& colors) {
  // This is the default yaw of Vantage, so a camera with that yaw faces the sprites squarely,
  // apart from its pitch.
  Object& sky = cameraHolder.AddChild("Sky").SetLocalRotation(Euler(0, 43, 0));
  const auto add = [&](const char* name, Sprite sprite, Vec3 position, Vec2 size) -> SpriteRenderer& {
    return sky.AddChild(name, position).Add<SpriteRenderer>(std::move(sprite), size);
  };
  colors._BackgroundTopSprite2 = add("SunGlow", SoftDot(), {230, 110, 1420}, Vec2{330});
  colors._BackgroundTopSprite = add("Sun", LoadSprite("sky/sun.svg"), {230, 110, 1400}, Vec2{96});
  world._backImage = add("Skyline", LoadSprite("sky/skyline.svg"), {0, -90, 1300}, {1500, 300});
  colors._BackgroundButtomSprite = add("Mist", SoftDot(), {0, -190, 1200}, {1500, 130});

  struct Tints {
    std::uint32_t sun, mist, cloud;
  };
  colors._roadTextures = RoadTextures();
  colors._cloudMaterial = Use<LevelMaterials>().cloud;
  // Each row adds one entry to all three lists, so an index means the same set in each. Add or
  // remove whole rows only.
  for (const Tints tints : {Tints{0xfff8d8, 0xffffff, 0x787878}, Tints{0xfffdf0, 0xf0fbff, 0x747880},
                            Tints{0xffefb8, 0xfff6e8, 0x7c7670}, Tints{0xfff3e4, 0xfff0f6, 0x7c7478},
                            Tints{0xffffe0, 0xf2fff6, 0x767a76}}) {
    colors._TopBackGround.push_back(Rgb(tints.sun, 0.8f));
    colors._ButtomBackGround.push_back(Rgb(tints.mist, 0.5f));
    colors._backGroundContent.push_back(Rgb(tints.cloud));
  }
}

}  // namespace dorvane::content
