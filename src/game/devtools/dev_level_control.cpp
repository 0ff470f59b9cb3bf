/*
 * Buttons act at once on the scene, the colours or the screens, while the day counter is read from
 * the preferences on creation, before its label is first filled at start.
 */
#include "game/devtools/dev_level_control.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/levels/color_changer.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {

void DevLevelControl::OnStart() { _manager = FindComponent<QuillmarScreensManager>(); }

void DevLevelControl::LoadBlackLevel() { Use<Scenes>().Load(DevScenes::BlackWhiteLevel); }

void DevLevelControl::LoadAdsLevel() { Use<Scenes>().Load(DevScenes::AdsLevel); }

void DevLevelControl::LoadSampleScene() { Use<Scenes>().Load("SampleScene"); }

void DevLevelControl::SetColor(int preset) { FindComponent<ColorChanger>()->SetColors(preset); }

void DevLevelControl::ResetUI() {
  Object& screens = _manager->Owner();
  screens.SetActive(!screens.IsActiveSelf());
}

void DevPanel::OnCreate() { nowDay = Use<Preferences>().GetInt(DayKey, 1); }

void DevPanel::UpdateText() { previewText->SetText(std::to_string(nowDay)); }

void DevPanel::NextDay() {
  // Raised before it is stored, so the preference, the field and the label agree: day 1 becomes 2
  // in all three.
  Use<Preferences>().SetInt(DayKey, ++nowDay);
  UpdateText();
}

}  // namespace dorvane
