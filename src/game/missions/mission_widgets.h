// The small pieces of the missions screen: names, progress and the prize of diamonds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/missions/mission_records.h"

namespace dorvane {

class DiamondFlightManager;

class IMissionL10N {
 public:
  virtual ~IMissionL10N() = default;
  virtual std::string GetL10NMissionName(int idCurrency) const = 0;
};

class DailyL10n : public Component, public IMissionL10N {
 public:
  std::string GetL10NMissionName(int idCurrency) const override { return _text.at(idCurrency)->Text(); }

  std::vector<Handle<Label>> _text;
};

class IProgressPanel {
 public:
  virtual ~IProgressPanel() = default;
  virtual void UpdateProgress(int currentProgress, int fullProgress) = 0;
};

/// Writes "2/5" into a label, and fills the slider beside it if there is one.
class TextProgressPanel : public Component, public IProgressPanel {
 public:
  void UpdateProgress(int currentProgress, int fullProgress) override;

  Handle<Label> text;
};

/// One dot: an image, whose first child is the mark that it bears when it is complete.
class DotProgressChanger : public Component {
 public:
  void SetComplete(bool isComplete);

  Color _completeColor{0.95f, 0.13f, 0.25f, 1};

 private:
  std::optional<Color> _startColor;
};

/// Needs a dot below it for each step.
class DotProgressPanel : public Component, public IProgressPanel {
 public:
  void UpdateProgress(int currentProgress, int fullProgress) override;
};

/// On the model of a prize that depends on its mission.
class IChangingPrize {
 public:
  virtual ~IChangingPrize() = default;
  virtual void SetValue(const IMission& mission) = 0;
  virtual void GetPrize(const IMission& mission, Object& product) = 0;
};

/// A mission's diamonds.
class RewardForMission : public Component, public IChangingPrize {
 public:
  static constexpr int MaxParticlesOnScreen = 80;

  void SetValue(const IMission& mission) override {
    countText->SetText(std::to_string(mission.RewardCount()));
  }
  void GetPrize(const IMission& mission, Object& product) override;

  Handle<Label> countText;
  Handle<DiamondFlightManager> diamondFlight;
};

}  // namespace dorvane
