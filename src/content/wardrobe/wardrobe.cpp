/*
 * Dresses a character by adding a piece's meshes to it, with the piece's name in the mesh key.
 */
#include "content/wardrobe/wardrobe.h"

#include "engine/render/mesh_renderer.h"

namespace dorvane::content {

void Wear(Object& character, const HeadPiece& piece) {
  AddHeadPiece(character, "worn " + piece.name, piece.model);
}

void Wear(Object& character, const BodyPiece& piece) {
  AddBody(character, "worn " + piece.name, piece.outfit);
}

void Wear(Object& character, const ExclusiveSkin& skin) {
  AddBody(character, "worn " + skin.name, skin.outfit);
  AddHeadPiece(character, "worn " + skin.name, skin.head);
  // Many hands are empty. The item hangs from the right arm, so the body has to be added before
  // this point.
  if (!skin.inHand) return;
  constexpr Vec3 Hand{0, -1.75f, 0};
  character.Child("RightArm")
      .AddChild("InHand", Hand)
      .Add<MeshRenderer>(CachedMesh(skin.name + " in hand", skin.inHand));
}

}  // namespace dorvane::content
