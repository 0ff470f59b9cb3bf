// All that the hero can wear, each list in the order of its products in the catalogue.
#pragma once

#include "content/models/character.h"
#include "game/localization/localization.h"

namespace dorvane::content {

/// A hat or a head, modelled about the neck.
struct HeadPiece {
  std::string name;
  Modelling model;
};

struct BodyPiece {
  std::string name;
  Outfit outfit;
};

/// A whole character, worn in place of hat, head and body.
struct ExclusiveSkin {
  std::string name;
  TextKey title;
  Modelling head;
  Outfit outfit;
  /// What the right hand holds, modelled about the hand.
  Modelling inHand;
};

const std::vector<HeadPiece>& Hats();
const std::vector<HeadPiece>& Heads();
const std::vector<BodyPiece>& Bodies();
const std::vector<ExclusiveSkin>& ExclusiveSkins();

void Wear(Object& character, const HeadPiece& piece);
void Wear(Object& character, const BodyPiece& piece);
void Wear(Object& character, const ExclusiveSkin& skin);

}  // namespace dorvane::content
