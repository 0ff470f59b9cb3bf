/*
 * Shows the progress twice over: a routine animates the bar and label towards the new value, and a
 * timer later stops it and sets the exact label. The same timer step hands the level's share to
 * the wrapper and, at 100, schedules the chest box.
 */
#include "game/chests/chest_box_progress.h"

#include "game/config/remote_config_factory.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {
namespace {

constexpr int Full = 100;
constexpr float FillStepTime = 0.01f;

// Saved 90 and a share of 25 make 115, cut to 100. A negative sum becomes 0.
int Reached(int saved, int delta) { return std::clamp(SaturatingAdd(saved, delta), 0, Full); }

}  // namespace

void ChestBoxProgress::OnStart() {
  const int saved = _baseWrapper->GetChestBoxProgress();
  const int delta = QuillmarRemoteConfigFactory::Create()->ChestBoxDeltaPercentage();
  // Must be read before Fill starts, because Fill changes this height.
  _fullVolume = _fillSprite->Size().y;
  _progressCorutine =
      StartRoutine(Fill(static_cast<float>(saved), static_cast<float>(Reached(saved, delta))));
  After(Seconds(_setFinalValueTime), [this, delta] { SetFinalValue(delta); });
}

Routine ChestBoxProgress::Fill(float from, float to) {
  // Each step covers a share of what is left: from 40 to 60 at 0.05 it goes 40, 41, 41.95, and the
  // label cuts the last to 41. The steps keep shrinking, so SetFinalValue ends the routine if it
  // has not arrived.
  for (float percent = from;; percent = Lerp(percent, to, _fillingSpeed)) {
    SetHeight(percent);
    SetLabel(static_cast<int>(percent));
    if (percent >= to) co_return;
    co_await Seconds(FillStepTime);
  }
}

void ChestBoxProgress::SetFinalValue(int delta) {
  _progressCorutine.Stop();
  const int reached = Reached(_baseWrapper->GetChestBoxProgress(), delta);
  SetLabel(reached);
  if (reached == Full) After(Seconds(_timeBeforeChestBox), [this] { _scenManager->ShowChestBox(); });
  _baseWrapper->SetChestBoxProgress(delta);
}

void ChestBoxProgress::SetHeight(float percent) {
  _fillSprite->SetSize({_fillSprite->Size().x, _fullVolume * percent / Full});
}

void ChestBoxProgress::SetLabel(int percent) { _textProgress->SetText(fmt::format("{}%", percent)); }

}  // namespace dorvane
