/*
 * Dresses an offer with three independent components: the badge and the banner texts are set once
 * at start, while the countdown rewrites its label every frame.
 */
#include "game/offers/sale_dress.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "game/localization/localization.h"

namespace dorvane {

void SaleImageMonoBehaviour::OnStart() {
  // A missing count reads as 0, which already reaches a maxLevelCompleted left at 0.
  if (Use<Preferences>().GetInt(CompletedLevelsPrefs, 0) >= maxLevelCompleted) saleImage->SetActive(true);
}

void BlackFridayLocalization::OnStart() {
  const ILocalizedUI& texts = QuillmarL10NFactory::Create();
  bigText->SetText(texts.BlackFriday);
  littleText->SetText(texts.CyberMonday);
}

std::string BlackFridayTimerDisplay::Text(std::chrono::milliseconds remaining) {
  using namespace std::chrono;
  // Whole hours, so that a full day reads 24.
  return fmt::format("{:02}:{:02}:{:02}", floor<hours>(remaining).count(),
                     floor<minutes>(remaining).count() % 60, floor<seconds>(remaining).count() % 60);
}

void BlackFridayTimerDisplay::OnFrame() {
  // At 18:30:15 local time this leaves 05:29:45.
  timerDisplay->SetText(Text(_timeStart - TimeOfDay(Use<Device>().LocalNow()).to_duration()));
}

}  // namespace dorvane
