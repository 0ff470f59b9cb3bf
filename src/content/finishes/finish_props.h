// What the finishes with a game of their own are put together from.
#pragma once

#include <array>

#include "content/finishes/cues.h"
#include "content/finishes/finish_kit.h"
#include "content/finishes/finishes.h"
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/sounds/finish_sounds.h"
#include "content/theme.h"
#include "engine/animation/animator.h"
#include "game/finishes/hero_handover.h"

namespace dorvane::content {

/// From the weakest try to the best. A reward has the same colour wherever it is met.
inline constexpr std::array<RewardBlock, 6> Prizes{{{30, theme::Neutral},
                                                    {50, theme::Diamond},
                                                    {75, theme::Go},
                                                    {100, theme::Special},
                                                    {150, theme::Pink},
                                                    {200, theme::Gold}}};

inline constexpr Color Steel = Rgb(0xb9c6e8);
inline constexpr Color Cream = Rgb(0xfff3d6);

MaterialPtr Tinted(Color color);

/// A low zone from the line on, further than any swing or spin carries: the hero enters it as he comes down.
Object& AddGate(Object& finish, float from = RunUp, float length = 140);
/// A zone of any height over the run-up and beyond: the hero enters it as he comes near.
Object& AddApproach(Object& finish);

/// A number with a diamond that floats over the hero. It is unseen until it is first given a reward.
class PrizeTag : public Component {
 public:
  void Show(int reward);

  Handle<WorldText> text;

 private:
  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;
};
PrizeTag& AddPrizeTag(Object& finish);

/// A hand that presses, switched off.
Object& AddHandHint(Object& parent, Vec3 position, float holdSeconds);

/// A chest that faces -z. It opens when its animator is enabled.
Animator& BuildChest(Object& chest);
/// A diamond that is only for the eye, and soon gone.
void BuildLooseDiamond(Object& diamond);

ParticleStyle DiamondSpray();

}  // namespace dorvane::content
