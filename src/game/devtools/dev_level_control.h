// The testers' buttons that load the level scene or one of its variants, force a colour preset, and switch
// the screens off and on; and the day counter of the daily-bonus example.
#pragma once

#include "engine/ui/label.h"
#include "game/screens/base_screen_controller.h"

namespace dorvane {

namespace DevScenes {
inline constexpr char BlackWhiteLevel[] = "SampleScene-blackwhite";
inline constexpr char AdsLevel[] = "SampleScene-ads";
}  // namespace DevScenes

class DevLevelControl : public BaseScreenController {
 public:
  void LoadBlackLevel();
  void LoadAdsLevel();
  void LoadSampleScene();
  /// Not in the black-and-white level.
  void SetColor(int preset);
  void ResetUI();

 private:
  void OnStart() override;

  Handle<QuillmarScreensManager> _manager;
};

class DevPanel : public Component {
 public:
  static constexpr char DayKey[] = "ExampleDayNumber";

  int NowDay() const { return nowDay; }
  void UpdateText();
  void NextDay();

  int nowDay = 1;
  Handle<Label> previewText;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateText(); }
};

}  // namespace dorvane
