/*
 * Assembles counters, flying diamonds, confetti and rays out of kit elements and the game's reward
 * components. The functions only build and connect the parts; counting and flying are left to
 * those components. Where something has to move, its animator goes on the part that moves, since a
 * node has just one.
 */
#include "content/kit/rewards.h"

#include "content/kit/motion.h"
#include "engine/render/particle_system.h"
#include "game/screens/number_texts.h"
#include "game/sound/changeable_number_sound_effects.h"

namespace dorvane::ui {

Node CountingNumber(Node parent, std::string name, const TextStyle& style, Vec2 box) {
  const Node number = Text(parent, std::move(name), "0", style, box);
  number->Add<DynamicChangeableNumber>();
  number->Add<ChangeableNumberSoundEffects>();
  // The machine has no entrance, so the number stays still until the counting component fires its
  // trigger. A bump then peaks after 0.035 seconds and is over after 0.1. As the animator is
  // taken, Preset::Show will not make the number itself pop in.
  return Animate(number,
                 StateMachine().On(DynamicChangeableNumber::ChangeAnimatorTrigger, BumpClip(1.12f, 0.1f)));
}

Node DiamondCounter(Node parent, std::string name) {
  const Node pill = Panel(parent, std::move(name), theme::Backing, {280, 92});
  Icon(pill, "Icon", "diamond", 74).At(anchor::Left, {54, -1});
  TextStyle digits = theme::Outlined(theme::BodyText);
  digits.minScale = 0.4f;
  // The icon ends at 91 from the left, so the margin of 100 keeps the digits clear of it.
  CountingNumber(pill, "Text_Diamonds", digits, {}).Inset(100, 0, 24, 0)->Add<DiamondNumber>();
  return pill;
}

Node FlyingDiamondTemplate(Node parent) {
  const Node diamond = Icon(parent, "FlyingDiamond", "diamond", 72).Off();
  diamond->Add<FlyingDiamond>()._StartSize = {0.7f, 1.2f};
  return diamond;
}

Node DiamondFlight(Node parent, std::string name) {
  const Node node = Group(parent, std::move(name));
  auto& flight = node->Add<DiamondFlightManager>();
  flight._emptyTransform = Group(node, "CirclePoint");
  // The template is a child of the flight and stays switched off, as a model rather than a diamond
  // to be seen.
  flight._diamondPrefab = FlyingDiamondTemplate(node);
  flight._randomRadius = {140, 460};
  return node;
}

Node Confetti(Node parent) {
  // Holds what both systems share, and each copies it before adding its own values. Unscaled time
  // keeps the paper moving while the game is paused.
  const ParticleStyle paper{.playOnEnable = true,
                            .size{26, 40},
                            .endSize = 0.4f,
                            .spin{120, 420},
                            .colors{theme::Pink, theme::Gold, theme::Go, theme::Diamond},
                            .flutters = true,
                            .followsObject = true,
                            .unscaledTime = true};
  ParticleStyle burst = paper;
  // All 90 pieces start together and fast, and the drag then slows them so that they flutter down.
  burst.burst = 90;
  burst.lifetime = {2, 4};
  burst.speed = {500, 2000};
  burst.spread = 100;
  burst.gravity = 800;
  burst.drag = 2.6f;

  ParticleStyle shower = paper;
  shower.rate = 14;
  shower.lifetime = {3.5f, 5.5f};
  shower.speed = {150, 300};
  shower.direction = axis::Down;
  shower.spread = 25;
  // Spreads the start over a wide, flat line, so the shower does not pour from one point.
  shower.area = {1300, 0, 0};
  shower.gravity = 50;

  const Node confetti = Group(parent, "Confetti").Filling();
  Group(confetti, "Burst").At({0, 420})->Add<ParticleSystem>(burst);
  Group(confetti, "Shower").At(anchor::Top, {0, 20})->Add<ParticleSystem>(shower);
  return confetti;
}

Node Rays(Node parent, float size, Color color) {
  const Node rays = Group(parent, "Rays");
  // The wheel turns as a child, which leaves the node "Rays" free for an animator of its own, such
  // as the one PopIn adds.
  Spin(Icon(rays, "Wheel", "rays", size, color.WithAlpha(0.5f)), 24);
  return rays;
}

}  // namespace dorvane::ui
