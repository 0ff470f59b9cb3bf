/*
 * Adds a prize to the balance, then shows it as diamonds flying to the counter. PayDiamonds places
 * a copy of the flight under the screens manager and runs Fly on that copy, so the caller's object
 * is not needed afterwards. Fly makes the diamonds, bursts them out, gathers them and starts the
 * count.
 */
#include "game/rewards/diamond_payout.h"

#include "game/progress/base_game_wrapper.h"
#include "game/rewards/diamond_flight.h"
#include "game/rewards/dynamic_changeable_number.h"
#include "game/screens/quillmar_screens_manager.h"
#include "game/startup/tools_finder.h"

namespace dorvane {
namespace {

constexpr float StageTime = 0.5f;
/// By then the last diamond is home.
constexpr float GatherTime = 2;

// The payout is taken by value, since a reference to the caller's could dangle after the first
// wait.
Routine Fly(Handle<DiamondFlightManager> flight, Handle<DynamicChangeableNumber> counter,
            DiamondPayout payout) {
  if (payout.delay > 0) co_await Seconds(payout.delay);
  flight->SetDiamonds(payout.sprites);
  co_await Seconds(StageTime);
  // The zero target scatters the diamonds at radii from 100 to 200, and `false` keeps them pending
  // for the gathering below.
  flight->RunDiamondsFromPoint(Vec3{0}, 0.04f, 0.3f, false, 100, 200, -500);
  co_await Seconds(StageTime);
  flight->RunDiamondsFromPoint(counter->Owner().Position(), 0.13f, 0.3f, true);
  // Without a delay, the burst comes at 0.5 s, the gathering at 1 s, the count at 1.5 s, and the
  // copy is destroyed at 3 s.
  counter->SetDeltaNumber(0.5f, payout.countTime, payout.amount);
  flight->Owner().DestroyAfter(GatherTime);
}

}  // namespace

void PayDiamonds(const DiamondFlightManager& flight, const DiamondPayout& payout) {
  ToolsFinder& tools = ToolsFinder::Find();
  tools.GetGameWrapper().SetCurrencyAmount(payout.amount);

  QuillmarScreensManager& screens = tools.GetScreensManager();
  Object& copy = flight.Owner().CopyDormant(screens.Owner());
  // Placed while still dormant, so that the copy wakes at its starting point.
  copy.SetActive(true).SetPosition({payout.from.x, payout.from.y, 0}).Wake();
  auto& ownFlight = copy.Require<DiamondFlightManager>();
  // Not by its tag, since the counter may be on a screen that is on its way out.
  const auto counter = screens._globalDiamondsObject->GetInChildren<DynamicChangeableNumber>(true);
  ownFlight.StartRoutine(Fly(ownFlight, counter, payout));
}

}  // namespace dorvane
