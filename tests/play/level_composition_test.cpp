#include "game/startup/game_installer.h"
#include "support/screens_test.h"

namespace dorvane {
namespace {

using LevelCompositionTest = ScreensTest;

TEST_F(LevelCompositionTest, AnOfferThatGoesDuringItsRewardEndsTheFlightThatRunsOnTheLevelsRoutines) {
  constexpr int OfferDiamonds = 100000;
  StartAt(5);
  TapWhenReady("Button_BundleClose");
  TapWhenReady("Button_OfferBuy");
  TapWhenReady("Button_StoreBuy");
  WaitUntil([] { return Balance() == OfferDiamonds; });
  // The level's plain objects go with their owner, while the routines that they started run on.
  FindComponent<GameInstaller>()->Destroy();
  Wait(3);
  EXPECT_EQ(Balance(), OfferDiamonds);
}

}  // namespace
}  // namespace dorvane
