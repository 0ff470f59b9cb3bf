// Dressing the hero. He has two looks: the default one, put together from a hat, a head and a body, and the
// exclusive one, which is a whole skin. Choosing a part of either brings that look forward.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace dorvane {

/// On each look: shows one part of each kind.
class PlayerSkinController : public Component {
 public:
  using Parts = std::vector<Handle<Object>>;

  void SetCurrentHatObject(int index) { ShowOnly(hatPrefabs, index); }
  void SetCurrentHeadObject(int index) { ShowOnly(headPrefabs, index); }
  void SetCurrentBodyObject(int index) { ShowOnly(bodyPrefabs, index); }
  void SetCurrentExclusiveObject(int index) { ShowOnly(exclusivePrefabs, index); }
  /// Switches them all off.
  static void UpdatePlayerSkin(const Parts& parts);

  Parts hatPrefabs, headPrefabs, bodyPrefabs, exclusivePrefabs;

 private:
  static void ShowOnly(const Parts& parts, int index);
};

/// On the holder of both looks, which are its first two children.
class CustomGameState : public Component {
 public:
  static constexpr char CurrentSkinPrefs[] = "CurrentPlayerSkinType";
  enum Look { DefaultLook, ExclusiveLook };

  void UpdatePlayerHatComponent(int index) { BringForward(DefaultLook).SetCurrentHatObject(index); }
  void UpdatePlayerHeadComponent(int index) { BringForward(DefaultLook).SetCurrentHeadObject(index); }
  void UpdatePlayerBodyComponent(int index) { BringForward(DefaultLook).SetCurrentBodyObject(index); }
  void UpdatePlayerExclusiveComponent(int index) {
    BringForward(ExclusiveLook).SetCurrentExclusiveObject(index);
  }
  /// Switches that look on. A number that is no look changes nothing.
  void EnableTargetSkin(int index);
  void EnableDefaultController(bool state) { defaultPlayerSkin->SetActive(state); }
  void EnableExclusiveController(bool state) { exclusivePlayerSkin->SetActive(state); }
  /// Puts the parts of both looks on the interface's layer.
  void ChangeChildLayout();

  Handle<Object> defaultPlayerSkin, exclusivePlayerSkin;

 private:
  void OnStart() override;
  PlayerSkinController& BringForward(Look look);
};

/// The target of the wearables' selection events: dresses the hero of the scene, and saves which look he has
/// on.
class ScriptableObjectReceiver : public Component {
 public:
  static constexpr char SkinControllerName[] = "PlayerSkin";

  void UpdatePlayerHatComponent(int index);
  void UpdatePlayerHeadComponent(int index);
  void UpdatePlayerBodyComponent(int index);
  void UpdatePlayerExclusiveComponent(int index);
  static CustomGameState& GetGameState();
};

/// Copies the tagged skin holder below `parent`, for the interface. The copy has neither the holder's name
/// nor its tag, so no look-up can take it for the hero.
Object& CopyHeroLook(std::string_view tag, Object& parent);

}  // namespace dorvane
