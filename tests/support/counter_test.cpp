/*
 * Puts a scene of plain buttons in the place of a level. OpenCounter waits for the start-up, loads
 * the scene and initializes the advert policy; a tap then sends a request to the ads or purchase
 * manager, and its callback adds a line to _answers for TakeAnswers to hand over.
 */
#include "support/counter_test.h"

#include <utility>

#include "content/kit/kit.h"
#include "content/scenes/outside_services.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void CounterTest::OpenCounter() {
  WaitUntil([] {
    const auto startUp = FindComponent<SingletonInitializer>();
    return startUp && startUp->Initialized();
  });
  Use<Scenes>().Register("Counter", [this](Scene& scene) { BuildCounter(scene); });
  Use<Scenes>().Load("Counter");
  // Policy() dereferences what it finds in the scene, so the counter must have been built first.
  Player().RunFrames(2);
  Policy().Initialize();
}

void CounterTest::Shop(std::string_view button, std::string_view choice) {
  // The button is already there, but the store's sheet has yet to come, so only the second tap
  // waits.
  Tap(button);
  TapWhenReady(choice);
}

void CounterTest::BuildCounter(Scene& scene) {
  scene.AddRoot("ToolsFinder").SetTag(ToolsNames::ToolsFinderTag).Add<ToolsFinder>();
  content::AddAdvertPolicy(scene);
  Object& counter = scene.AddRoot("Counter");
  Canvas::AddTo(counter);

  // `ask` is handed a callback that notes its answer under the button's name.
  float y = 900;
  // The fold in `note` starts from the name, so a Callback<> notes the name alone and a
  // Callback<bool> adds its outcome.
  const auto add = [&](const std::string& name, auto ask) {
    const auto note = [this, name](auto... outcome) {
      _answers.push_back((name + ... + (outcome ? " true" : " false")));
    };
    ui::Button(counter, name, theme::Neutral, name)
        .At({0, y -= 220})
        .As<Button>()
        .clicked.Subscribe(counter, [&counter, ask, note] {
          ask({counter, note});
        });
  };
  constexpr auto Cart = IAPProductCartType::StartScreen;
  add("Interstitial", [](Callback<> action) { Policy().ShowInterstitial("level_win", std::move(action)); });
  add("Rewarded", [](Callback<> action) { Ads().ShowRewarded("gift_ruxo", std::move(action)); });
  add("BuyNoAds",
      [](Callback<bool> result) { Purchases().BuyProduct(IAPProduct::NoAds, Cart, std::move(result)); });
  add("BuyVip",
      [](Callback<bool> result) { Purchases().BuyProduct(IAPProduct::VipSub, Cart, std::move(result)); });
  add("Restore", [](Callback<bool> result) { Purchases().RestorePurchases(Cart, std::move(result)); });
}

}  // namespace dorvane
