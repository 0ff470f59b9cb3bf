/*
 * Builds all the looks in advance as children and hands their handles to the components that
 * choose among them. Choosing is then a matter of switching objects on and off, and the lists keep
 * the order of the wardrobe's own.
 */
#include "content/models/hero_skin.h"

#include "content/models/blades.h"
#include "content/wardrobe/wardrobe.h"
#include "game/shop/look/blade_look.h"
#include "game/shop/look/hero_look.h"

namespace dorvane::content {
namespace {

/// One child for each piece, the first switched on.
template <class Piece>
std::vector<Handle<Object>> AddChoices(Object& look, const std::vector<Piece>& pieces) {
  std::vector<Handle<Object>> choices;
  for (const Piece& piece : pieces) {
    // True for the first piece alone, as `choices` grows at the end of each round. An empty list
    // gives no choices.
    Object& choice = look.AddChild(piece.name).SetActive(choices.empty());
    Wear(choice, piece);
    choices.emplace_back(choice);
  }
  return choices;
}

}  // namespace

void BuildPlayerSkin(Object& skin) {
  // The looks undo this scale, so they come out at scale / 15: a copy scaled to 30 shows the hero
  // at twice his modelled size.
  auto& holder = skin.SetLocalScale(PlayerSkinUnit).Add<CustomGameState>();
  holder.defaultPlayerSkin = skin.AddChild("DefaultLook").SetLocalScale(1 / PlayerSkinUnit);
  holder.exclusivePlayerSkin =
      skin.AddChild("ExclusiveLook").SetLocalScale(1 / PlayerSkinUnit).SetActive(false);

  auto& parts = holder.defaultPlayerSkin->Add<PlayerSkinController>();
  parts.hatPrefabs = AddChoices(parts.Owner(), Hats());
  parts.headPrefabs = AddChoices(parts.Owner(), Heads());
  parts.bodyPrefabs = AddChoices(parts.Owner(), Bodies());
  auto& wholes = holder.exclusivePlayerSkin->Add<PlayerSkinController>();
  wholes.exclusivePrefabs = AddChoices(wholes.Owner(), ExclusiveSkins());
}

void BuildHilts(Object& hilts) {
  hilts.Add<ProductScinSeter>();
  auto& choice = hilts.Add<ProductScin>();
  for (const BladeSkin& skin : BladeSkins()) {
    // The list is still empty when the first hilt is switched, so that one starts active and the
    // rest are off.
    choice._scins.emplace_back(AddHilt(hilts, skin).SetActive(choice._scins.empty()));
  }
}

}  // namespace dorvane::content
