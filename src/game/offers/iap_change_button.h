// Gives a No-Ads buy button the words and the colour that the remote configuration asks for: "buy" or
// "turn off", red or green.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace dorvane {

struct ILocalizedGame;
class QuillmarConfig;

class IAPChangeButton : public Component {
 public:
  static constexpr char BuyText[] = "buy";
  static constexpr char RedColor[] = "red";

  /// Its image takes one of the two sprites, and its first label the words.
  Handle<Object> purchaseButton;
  Sprite greenSprite, redSprite;

 private:
  void OnCreate() override;

  std::shared_ptr<QuillmarConfig> _quillmarConfig;
  const ILocalizedGame* _locClass = nullptr;
};

}  // namespace dorvane
