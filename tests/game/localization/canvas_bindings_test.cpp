// What the two main canvases write, as the game builds them: the level's canvas its screens with the bundle
// and the offer, the UI scene's canvas the older No-Ads pop-up.
#include "game/localization/scene_text_binding.h"
#include "support/game_test.h"

namespace dorvane {
namespace {

using CanvasBindingsTest = GameTest;

template <class Binder>
std::vector<TextKey> KeysOf() {
  const Handle<Binder> binder = FindComponent<Binder>();
  std::vector<TextKey> keys;
  for (const auto* bindings : {&binder->plainBindings, &binder->richBindings}) {
    for (const auto& binding : *bindings) keys.push_back(binding.key);
  }
  return keys;
}

bool Binds(const std::vector<TextKey>& keys, TextKey key) {
  return std::ranges::find(keys, key) != keys.end();
}

TEST_F(CanvasBindingsTest, TheUiScenesCanvasBindsTheOlderNoAdsPopUpsTextsAndTheLevelsCanvasNoneOfThem) {
  Prefs().SetInt("Level", 3);
  Wait(2);
  const auto screen = KeysOf<SimpleLocalizationUiComponent_ScreenScene_CanvasQuillmar>();
  const auto level = KeysOf<SimpleLocalizationUiComponent_SampleScene_CanvasQuillmar>();
  // Each key, and whether the UI scene's canvas and the level's canvas bind it.
  struct Case {
    TextKey key;
    bool onScreen, onLevel;
  };
  for (const Case& sample :
       {Case{&ILocalizedGame::Economy, true, false}, Case{&ILocalizedGame::DisableAdvertising, true, false},
        Case{&ILocalizedUI::OfferLimit, true, false}, Case{&ILocalizedGame::NoAdsBundle, false, true},
        Case{&ILocalizedGame::RemoveForcedADS, false, true}, Case{&ILocalizedGame::Blade, false, true},
        Case{&ILocalizedGame::VipSkin, false, true}, Case{&ILocalizedGame::GetIt, false, true},
        Case{&ILocalizedGame::NoAdsOffer, false, true}}) {
    SCOPED_TRACE(QuillmarGameL10NFactory::Create().*sample.key);
    EXPECT_EQ(Binds(screen, sample.key), sample.onScreen);
    EXPECT_EQ(Binds(level, sample.key), sample.onLevel);
  }
  // The rest of the pop-up's words.
  EXPECT_TRUE(Binds(screen, &ILocalizedUI::Get));
  EXPECT_TRUE(Binds(screen, &ILocalizedGame::ForOnly));
}

}  // namespace
}  // namespace dorvane
