/*
 * Builds stands that turn whatever is put on their "Plate". The fixed tilt sits on a parent of the
 * plate, because the looping clip sets the plate's whole rotation and would overwrite it.
 */
#include "content/kit/products.h"

#include "content/kit/motion.h"

namespace dorvane::ui {

Node Turntable(Node parent, std::string name) {
  const Node turntable = Group(parent, std::move(name));
  // Seen a little from above.
  const Node tilt = Group(turntable, "Tilt")->SetLocalRotation(Euler(-10, 0, 0));
  const Vec3 left{0, -28, 0}, right{0, 28, 0}, twirl{0, 360, 0};
  // The last stretch runs from 28 to -388 degrees, a twirl of 416. That ends facing the same way
  // as the first key at -28, so the loop restarts without a jump.
  Animate(Group(tilt, "Plate"),
          Clip()
              .Rotation("", {{0, left}, {1.6f, right}, {3.2f, left}, {4.8f, right}, {6.4f, left - twirl}})
              .Looping());
  return turntable;
}

Node Sway(Node parent, std::string name) {
  const Node sway = Group(parent, std::move(name));
  const Node tilt = Group(sway, "Tilt")->SetLocalRotation(Euler(-10, 0, 0));
  constexpr float Settle = 0.4f, Turn = 18;
  const Vec3 front{0}, left{0, -Turn, 0}, right{0, Turn, 0};
  // Starts and ends at the front, so the loop closes smoothly. Each round of 6.4 seconds begins
  // with 0.4 at rest, then goes 18 degrees to one side and 18 to the other.
  Animate(Group(tilt, "Plate"), Clip()
                                    .Rotation("", {{0, front},
                                                   {Settle, front},
                                                   {Settle + 1.5f, right},
                                                   {Settle + 4.5f, left},
                                                   {Settle + 6, front}})
                                    .Looping());
  return sway;
}

Node Showcase(Node parent, std::string name, float size) {
  const Node node = Turntable(parent, std::move(name)).Sized(Vec2{size});
  auto& showcase = node->Add<ProductShowcase>();
  showcase.point = node.Part("Plate");
  showcase.size = size;
  return node;
}

}  // namespace dorvane::ui
